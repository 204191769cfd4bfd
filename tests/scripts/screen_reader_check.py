#!/usr/bin/python3
"""Reads the main window's channel table as a screen reader does, over the AT-SPI bus.

Starts a simulated receiver on a loopback address, an X server (Xvfb) and the program with
accessibility on, connects through the program's own menu and Connect dialog (pressed through
AT-SPI actions, as a screen reader user would), waits for the download and reads the names of
the first rows of the channel table, its column headers and the main window's role. Then it
opens the file browser and reads its panes' names with their folders, a row's date, the
status line after a copy to the STB, the progress window's name and the focus events after a
delete (the row that takes the focus heard once, the deleted one not). Every wait polls with a
deadline.

Run it inside a D-Bus session: dbus-run-session -- tests/scripts/screen_reader_check.py BUILD
"""

import argparse
import csv
import io
import os
import re
import select
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

STEP_TIMEOUT = 30  # seconds for each thing waited for


def wait_for(what, probe, timeout=STEP_TIMEOUT):
    """Polls probe() until it returns something true; fails with `what` after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except Exception:  # the bus or the program is not ready yet
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise SystemExit(f"screen reader check: no {what} after {timeout} s")
        time.sleep(0.1)


def find(node, role, name, budget=5000):
    """The first accessible below node with this role and name, depth first. Tables are not
    entered: their cells are read through the table interface, never all walked."""
    import pyatspi

    stack = [node]
    while stack and budget > 0:
        budget -= 1
        current = stack.pop()
        if current is None:
            continue
        if current.getRole() == role and current.name == name:
            return current
        if current.getRole() == pyatspi.ROLE_TABLE:
            continue
        stack.extend(current[i] for i in reversed(range(current.childCount)))
    return None


def start_xvfb(processes):
    """An X server on a free display; its number."""
    read_end, write_end = os.pipe()
    processes.append(
        subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp"],
            pass_fds=(write_end,), stderr=subprocess.DEVNULL))
    os.close(write_end)
    # The number comes before its line feed, in a write of its own; Xvfb dies if the pipe is
    # closed in between.
    text = b""
    deadline = time.monotonic() + STEP_TIMEOUT
    while not text.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
        chunk = os.read(read_end, 64) if ready else b""
        if not chunk:
            raise SystemExit("screen reader check: Xvfb did not start")
        text += chunk
    os.close(read_end)
    return text.decode().strip()


def translations(language):
    """What a window text reads as in the language, from its translation file, without the
    mnemonic's "&"; English without a language."""
    table = {}
    forms = {}
    if language:
        here = os.path.dirname(os.path.abspath(__file__))
        path = os.path.join(here, "..", "..", "translations", f"torin-twin_{language}.ts")
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                key = (name, message.findtext("source"), message.findtext("comment"))
                table[key] = message.findtext("translation")
                plural = [form.text or "" for form in message.iter("numerusform")]
                if plural:
                    forms[key] = plural

    def translate(context, source, comment=None):
        return table.get((context, source, comment), source).replace("&&", "\x01").replace(
            "&", "").replace("\x01", "&")

    def plural_forms(context, source, comment=None):
        """Every plural form of a text, its count as %n."""
        return forms.get((context, source, comment), [source])

    translate.plural_forms = plural_forms
    translate.language = language
    return translate


def check_file_browser(app, translate, work, display):
    """Opens the file browser from the main window, copies a file to the STB by keyboard and
    reads what a screen reader hears on the way."""
    import pyatspi

    def browser_command():
        return find(app, pyatspi.ROLE_MENU_ITEM, translate("tt::MainWindow", "file &browser"))

    item = wait_for("menu command 'file browser'", browser_command)
    try:
        item.queryAction().doAction(0)
    except Exception:
        pass  # answered once the window has closed
    connect = translate("tt::ConnectDialog", "Connect", "button")
    button = wait_for(f"{connect} button", lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, connect))
    button.queryAction().doAction(0)

    def pane_name(side, folder):
        return translate("tt::FileBrowserWindow", f"{side} files, %1").replace("%1", folder)

    def table(name):
        return wait_for(f"table '{name}'", lambda: find(app, pyatspi.ROLE_TABLE, name))

    pc = table(pane_name("PC", work))
    stb = table(pane_name("STB", "/"))
    print(f"screen reader check: panes '{pc.name}' and '{stb.name}'")

    # A row reads its kind, name, size and date.
    cells = stb.queryTable()
    headers = [cells.getColumnDescription(c) for c in range(cells.nColumns)]
    expected = [translate("tt::FileBrowserWindow", text, "column")
                for text in ("Kind", "File", "Size", "Date")]
    if headers != expected:
        raise SystemExit(f"screen reader check: STB pane columns {headers!r}, not {expected!r}")
    row = next((r for r in range(cells.nRows)
                if cells.getAccessibleAt(r, 1).name.strip() == "clip.ts"), None)
    if row is None:
        raise SystemExit("screen reader check: no row 'clip.ts' in the STB pane")
    spoken = [cells.getAccessibleAt(row, c).name.strip() for c in range(cells.nColumns)]
    print(f"screen reader check: STB row reads {spoken!r}")
    if spoken[0] != translate("tt::FileBrowserWindow", "file") or not re.fullmatch(
            r"\d{4}-\d\d-\d\d( \d\d:\d\d)?", spoken[3]):
        raise SystemExit("screen reader check: the row does not read its kind and its date")

    # The PC pane has the focus; "u" goes to upload.ts, Enter copies it to the STB.
    env = dict(os.environ, DISPLAY=f":{display}")
    title = translate("tt::FileBrowserWindow", "File Browser")
    subprocess.run(["xdotool", "search", "--sync", "--name", f"^{re.escape(title)}$",
                    "windowfocus", "--sync"], env=env, check=False, timeout=STEP_TIMEOUT,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for("focus in the PC pane", lambda: pc.getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "key", "u", "Return"], env=env, check=True, timeout=STEP_TIMEOUT)
    copying = translate("tt::FileBrowserWindow", "Copying to STB")
    seen = wait_for(f"progress window '{copying}'", lambda: next(
        (app[i] for i in range(app.childCount)
         if app[i] is not None and app[i].name == copying), None))
    print(f"screen reader check: progress window '{seen.name}' ({seen.getRoleName()})")

    # The STB pane's status line says what is there now.
    # Folders and files are plural forms of their own; the line joins them with the size.
    def plural(source, count, form):
        forms = translate.plural_forms("tt::FileBrowserWindow", source, "pane summary")
        return re.escape(forms[min(form, len(forms) - 1)]).replace("%n", count)

    # The STB pane after the copy: one folder, two files. Arabic's plural form for two is its
    # dual (the third form); every other language here uses its second form for two.
    two = 2 if translate.language == "ar" else 1
    summary = re.escape(translate("tt::FileBrowserWindow", "%1, %2, %3", "pane summary")).replace(
        "%1", ".+").replace("%2", plural("%n Files", "2", two)).replace("%3", ".+")
    marks = dict.fromkeys(map(ord, "\u200e\u200f\u2066\u2067\u2068\u2069"))

    def status():
        stack = [app]
        while stack:
            node = stack.pop()
            if node is None:
                continue
            if (node.getRole() == pyatspi.ROLE_LABEL and
                    re.fullmatch(summary, node.name.translate(marks))):
                return node
            if node.getRole() != pyatspi.ROLE_TABLE:
                stack.extend(node[i] for i in range(node.childCount))
        return None

    label = wait_for("status line after the copy", status)
    print(f"screen reader check: status line '{label.name}'")

    # Backspace opens the PC folder's parent; the pane's name follows.
    parent = os.path.dirname(work)
    subprocess.run(["xdotool", "key", "BackSpace"], env=env, check=True, timeout=STEP_TIMEOUT)
    moved = table(pane_name("PC", parent))
    print(f"screen reader check: after Backspace '{moved.name}'")

    # Over to the STB pane, "c" goes to clip.ts, Delete and Enter on the question delete it:
    # the row that takes the focus is heard once, and the deleted one not at all.
    from gi.repository import GLib

    heard = []

    def focused(event):
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
            heard.append(event.source.name.strip())

    def pumped(probe):
        def run():
            while GLib.MainContext.default().iteration(False):
                pass
            return probe()
        return run

    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    subprocess.run(["xdotool", "key", "Tab", "Tab", "Tab", "c"], env=env, check=True,
                   timeout=STEP_TIMEOUT)
    wait_for("clip.ts focused", pumped(lambda: heard and heard[-1] == "clip.ts"))
    subprocess.run(["xdotool", "key", "Delete"], env=env, check=True, timeout=STEP_TIMEOUT)
    wait_for("delete question", lambda: next(
        (app[i] for i in range(app.childCount) if app[i] is not None
         and app[i].getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)), None))
    heard.clear()
    subprocess.run(["xdotool", "key", "Return"], env=env, check=True, timeout=STEP_TIMEOUT)
    wait_for("focus back in the STB pane after the delete",
             pumped(lambda: heard and stb.getState().contains(pyatspi.STATE_FOCUSED)))
    # A call answered after the pane's own focus-in work: what it sends is here by then.
    stb.queryTable().nRows
    pumped(lambda: None)()
    pyatspi.Registry.deregisterEventListener(focused, "object:state-changed:focused")
    print(f"screen reader check: after the delete heard {heard!r}")
    if heard != ["upload.ts"]:
        raise SystemExit("screen reader check: the row after the deleted one is not heard once")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the build folder")
    parser.add_argument("--address", default="127.222.1.1", help="the simulated receiver's")
    parser.add_argument("--rows", type=int, default=5, help="how many rows to read")
    parser.add_argument("--language", help="run the windows in this language (de, ar, ...)")
    args = parser.parse_args()
    translate = translations(args.language)

    build = os.path.abspath(args.build)
    program = os.path.join(build, "src", "torin-twin")
    sim = os.path.join(build, "tools", "stb-sim", "stb-sim")
    stbctl = os.path.join(build, "tools", "stbctl", "stbctl")

    processes = []
    with tempfile.TemporaryDirectory() as tmp:
        try:
            database = os.path.join(tmp, "db")
            subprocess.run([stbctl, "make-db", database], check=True, timeout=60,
                           stdout=subprocess.DEVNULL)
            listing = subprocess.run([stbctl, "show", database, "--csv"], check=True, timeout=60,
                                     capture_output=True, text=True).stdout
            names = {row["name"] for row in csv.DictReader(io.StringIO(listing))}

            # One partition, so the file browser opens without a disk choice.
            disk = os.path.join(tmp, "disk")
            os.makedirs(os.path.join(disk, "sda1", "Video"))
            with open(os.path.join(disk, "sda1", "clip.ts"), "wb") as clip:
                clip.write(b"c" * 3000)
            sim_log = os.path.join(tmp, "stb-sim.err")
            with open(sim_log, "w") as err:
                processes.append(subprocess.Popen(
                    [sim, "--addr", args.address, "--db", database, "--disk", disk],
                    stderr=err))
            wait_for("simulated receiver", lambda: "listening" in open(sim_log).read())

            display = start_xvfb(processes)
            os.environ["DISPLAY"] = f":{display}"
            config = os.path.join(tmp, "config")
            work = os.path.join(tmp, "work")
            os.makedirs(config)
            os.makedirs(work)
            with open(os.path.join(work, "upload.ts"), "wb") as upload:
                upload.write(b"u" * 5000)
            # The Connect dialog offers the address connected to last.
            with open(os.path.join(config, "torin-twin.conf"), "w") as conf:
                conf.write(f"LastConnectIP={args.address}\n")
            env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       XDG_CONFIG_HOME=config, LANGUAGE=args.language or "en")
            processes.append(subprocess.Popen([program], cwd=work, env=env))

            import pyatspi
            from gi.repository import Atspi

            # A call the program answers only after a dialog it opens has closed (the menu
            # command opening the Connect dialog) must not hold the script.
            Atspi.set_timeout(2000, 10000)
            desktop = pyatspi.Registry.getDesktop(0)

            def application():
                return next((desktop[i] for i in range(desktop.childCount)
                             if desktop[i] is not None and desktop[i].name == "torin-twin"), None)

            app = wait_for("torin-twin on the AT-SPI bus", application)
            connect = translate("tt::MainWindow", "&connect to STB")
            item = wait_for(f"menu command '{connect}'",
                            lambda: find(app, pyatspi.ROLE_MENU_ITEM, connect))
            try:
                item.queryAction().doAction(0)
            except Exception:
                pass  # answered once the dialog has closed
            connect = translate("tt::ConnectDialog", "Connect", "button")
            button = wait_for(f"{connect} button",
                              lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, connect))
            button.queryAction().doAction(0)

            def filled_table():
                table = find(app, pyatspi.ROLE_TABLE, translate("tt::MainWindow", "Channels"))
                return table if table is not None and table.queryTable().nRows > 0 else None

            table = wait_for("channel table with rows", filled_table).queryTable()
            columns = [table.getColumnDescription(c) for c in range(table.nColumns)]
            print(f"screen reader check: table '{translate('tt::MainWindow', 'Channels')}', "
                  f"{table.nRows} rows, "
                  f"columns {', '.join(columns)}")
            # A reader names a cell's column by its header, drawn or not.
            headers = []
            for c in range(table.nColumns):
                header = table.getColumnHeader(c)
                headers.append(header.name if header is not None else None)
            if headers != columns:
                raise SystemExit(f"screen reader check: column headers {headers!r}, "
                                 f"not {columns!r}")
            # The program's window is a frame, not a dialog.
            roles = [app[i].getRoleName() for i in range(app.childCount) if app[i] is not None]
            print(f"screen reader check: top-level roles {roles}")
            if "frame" not in roles or "dialog" in roles:
                raise SystemExit("screen reader check: the main window is not read as a frame")
            for row in range(min(args.rows, table.nRows)):
                cell = table.getAccessibleAt(row, 0)
                spoken = cell.name
                print(f"  row {row + 1}: {spoken!r} ({cell.getRoleName()})")
                number, _, name = spoken.partition(" ")
                if number != str(row + 1) or name.strip() not in names:
                    raise SystemExit(f"screen reader check: row {row + 1} reads {spoken!r}, "
                                     "not its number and a channel name of the receiver")

            # A reader's "Toggle" on a mode button does what a click does: the lists follow.
            first_tv = table.getAccessibleAt(0, 0).name
            for mode in ("Radio Channels", "TV Channels"):
                text = translate("tt::MainWindow", mode)
                button = wait_for(f"{text} button",
                                  lambda: find(app, pyatspi.ROLE_RADIO_BUTTON, text))
                action = button.queryAction()
                names_of = [action.getName(i) for i in range(action.nActions)]
                if "Toggle" not in names_of:
                    raise SystemExit(f"screen reader check: {text} has no Toggle ({names_of})")
                action.doAction(names_of.index("Toggle"))
                radio = mode == "Radio Channels"
                wait_for(f"the {text} list after Toggle",
                         lambda: (table.nRows > 0 and
                                  (table.getAccessibleAt(0, 0).name != first_tv) == radio))
                print(f"screen reader check: Toggle on {text!r} shows "
                      f"{table.getAccessibleAt(0, 0).name!r} first")

            # The checked update's status is a label a reader finds by its text (Qt's own
            # Yes and OK are English only here).
            if not args.language:
                item = wait_for("menu command 'update STB'", lambda: find(
                    app, pyatspi.ROLE_MENU_ITEM, translate("tt::MainWindow", "&update STB")))
                try:
                    item.queryAction().doAction(0)
                except Exception:
                    pass  # answered once the question has closed
                for button_name in ("&Yes", "&OK"):
                    shown = translate("QPlatformTheme", button_name).replace("&", "")
                    button = wait_for(f"{shown} button",
                                      lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, shown))
                    try:
                        button.queryAction().doAction(0)
                    except Exception:
                        pass
                verified = translate("UpdateCheck", "Receiver verified")
                wait_for(f"status label '{verified}'",
                         lambda: find(app, pyatspi.ROLE_LABEL, verified))
                print(f"screen reader check: status label {verified!r}")
            check_file_browser(app, translate, work, display)
            return 0
        finally:
            for process in reversed(processes):
                process.terminate()
            for process in reversed(processes):
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


if __name__ == "__main__":
    sys.exit(main())
