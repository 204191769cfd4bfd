#!/usr/bin/python3
"""The Windows program's real window under Wine, beside the Linux program's.

Starts an X server (Xvfb), two simulated receivers (the Linux stb-sim) on loopback addresses
and, for each language asked for, torin-twin.exe under Wine's X11 driver and the Linux
torin-twin. Both are driven by the same keys, as a user drives them: the connect command and
its dialog (the download), then "update STB" (the upload and its check). Both must show as
many channel rows as the database holds (copied from the channel table to the clipboard), the
two receivers must then hold the same bytes, and each upload must equal what was downloaded.
In the first language the Windows program's file browser then copies a file with a non-ASCII
name to the receiver's disk and back. Each start is timed to its first window; a screenshot of
each window can be kept. Every wait polls with a deadline.

  windows_window_check.py LINUX_BUILD WINDOWS_FOLDER [--languages en,de,ar] [--shots DIR]
"""

import argparse
import csv
import io
import os
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
import zlib

STEP_TIMEOUT = 60  # seconds for each thing waited for; Wine's first start is slow


def fail(text):
    raise SystemExit(f"windows window check: {text}")


def wait_for(what, probe, timeout=STEP_TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except (subprocess.SubprocessError, OSError, ValueError):
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail(f"no {what} after {timeout} s")
        time.sleep(0.1)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=20).stdout


def start_xvfb(processes):
    read_end, write_end = os.pipe()
    processes.append(subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
         "tcp"], pass_fds=(write_end,), stderr=subprocess.DEVNULL))
    os.close(write_end)
    text = b""
    deadline = time.monotonic() + STEP_TIMEOUT
    while not text.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
        chunk = os.read(read_end, 64) if ready else b""
        if not chunk:
            fail("Xvfb did not start")
        text += chunk
    os.close(read_end)
    return text.decode().strip()


def mnemonics(language):
    """The key that picks a command in a menu or dialog, in the language, from its
    translation file (the letter after "&")."""
    table = {}
    if language != "en":
        here = os.path.dirname(os.path.abspath(__file__))
        path = os.path.join(here, "..", "..", "translations", f"torin-twin_{language}.ts")
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                table[(name, message.findtext("source"))] = message.findtext("translation")

    def key(context, source):
        text = (table.get((context, source)) or source).replace("&&", "")
        at = text.find("&")
        if at < 0 or at + 1 >= len(text):
            fail(f"no mnemonic in {text!r}")
        return text[at + 1].lower()

    return key


def windows_named(name):
    found = xdotool("search", "--onlyvisible", "--name", f"^{name}$").split()
    return found


def geometry(window):
    """x, y, width, height of an X window on the screen."""
    values = {}
    for line in xdotool("getwindowgeometry", "--shell", window).splitlines():
        key, _, value = line.partition("=")
        values[key] = int(value) if value.lstrip("-").isdigit() else value
    return values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]


def screenshot(path, box):
    """The screen's part in box as a PNG, read from the X server (xwd)."""
    data = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, timeout=30,
                          check=True).stdout
    header = struct.unpack(">25I", data[:100])
    header_size, width, height = header[0], header[4], header[5]
    bits, line, ncolors = header[11], header[12], header[19]
    if bits not in (24, 32):
        fail(f"screen of {bits} bits per pixel")
    step = bits // 8
    pixels = data[header_size + 12 * ncolors:]
    x, y, w, h = box
    x, y = max(0, x), max(0, y)
    w, h = min(w, width - x), min(h, height - y)
    rows = bytearray()
    for row in range(y, y + h):
        start = row * line + step * x
        bgrx = pixels[start:start + step * w]
        rgb = bytearray(3 * w)
        rgb[0::3], rgb[1::3], rgb[2::3] = bgrx[2::step], bgrx[1::step], bgrx[0::step]
        rows += b"\0" + rgb

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0,
                                                                       0, 0))
                  + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


class Receiver:
    """A Linux stb-sim with a database folder of its own, on one loopback address, logging
    every command it receives."""

    def __init__(self, build, work, address, processes):
        self.address = address
        self.database = os.path.join(work, f"db-{address}")
        # One partition, so that the file browser opens it without asking.
        self.disk = os.path.join(work, f"disk-{address}")
        os.makedirs(os.path.join(self.disk, "sda1"))
        self.log = os.path.join(work, f"commands-{address}.log")
        stbctl = os.path.join(build, "tools", "stbctl", "stbctl")
        subprocess.run([stbctl, "make-db", self.database], check=True, timeout=60,
                       stdout=subprocess.DEVNULL)
        self.original = self.files()
        err = os.path.join(work, f"sim-{address}.err")
        with open(err, "w") as out:
            processes.append(subprocess.Popen(
                [os.path.join(build, "tools", "stb-sim", "stb-sim"), "--addr", address, "--db",
                 self.database, "--disk", self.disk, "--log", self.log], stderr=out,
                stdout=out))
        wait_for(f"stb-sim on {address}", lambda: "listening" in open(err).read())

    def files(self):
        return {name: open(os.path.join(self.database, name), "rb").read()
                for name in sorted(os.listdir(self.database))}

    def tv_channels(self, build):
        """The TV channels of the database, counted from stbctl's table: every channel
        whose service type is not radio (odd)."""
        stbctl = os.path.join(build, "tools", "stbctl", "stbctl")
        table = subprocess.run([stbctl, "show", self.database, "--csv"], check=True,
                               timeout=60, capture_output=True, text=True).stdout
        return sum(1 for row in csv.DictReader(io.StringIO(table))
                   if int(row["service_type"]) % 2 == 0)

    def count(self, command):
        if not os.path.exists(self.log):
            return 0
        return sum(1 for line in open(self.log, errors="replace") if line.startswith(command))


def press_in(window, *keys):
    """Keys for the program whose main window this is. Without a window manager the X server
    gives the keyboard to the window named: the window in front of the main window when there
    is one (a dialog, the file browser), else the main window."""
    others = [w for w in windows_named(".+") if w != window]
    xdotool("windowfocus", "--sync", others[-1] if others else window)
    time.sleep(0.5)  # Wine takes the focus change through its own event queue
    for k in keys:
        xdotool("key", "--clearmodifiers", k)
        time.sleep(0.3)  # a key per event loop turn, as a person types


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          timeout=20).stdout.decode("utf-8", "replace")


def drive(name, window, language, receiver, shots, shot_name):
    """The same keys for either program: connect and download, then update STB. Returns the
    number of channel rows the window showed after the download and the receiver's database
    afterwards."""
    key = mnemonics(language)

    def file_command(text, position):
        """The keys of a File menu command: its mnemonics, or where they are no Latin letters
        (which xdotool cannot press with Alt), Alt alone, then the arrows."""
        menu, item = key("tt::MainWindow", "&File"), key("tt::MainWindow", text)
        if menu.isascii() and item.isascii():
            return [f"alt+{menu}", item]
        return ["alt", "Down"] + ["Down"] * position + ["Return"]

    def press(*keys):
        press_in(window, *keys)

    # The Connect dialog comes with the address connected to last; Enter connects.
    press(*file_command("&connect to STB", 0))
    wait_for(f"{name}: Connect dialog", lambda: len(windows_named(".+")) > 1)
    press("Return")
    wait_for(f"{name}: download", lambda: receiver.count("SIG_GET_") >= 3)
    time.sleep(2)
    if shots:
        screenshot(os.path.join(shots, f"{shot_name}.png"), geometry(window))
    # The channel table's rows as the window shows them (TV, SAT, All): Tab to the first
    # list, Ctrl+Tab out of each grid to the next, then select all, copy (a row a line) and
    # select the first row alone again.
    subprocess.run(["xclip", "-selection", "clipboard"], input=b"", timeout=20, check=True)
    press("Tab", "ctrl+Tab", "ctrl+Tab", "ctrl+a", "ctrl+c", "ctrl+Home")
    rows = wait_for(f"{name}: channel rows on the clipboard",
                    lambda: len(clipboard().splitlines()) or None)

    # update STB: its question (Enter is Yes), the address (Enter), the upload and its
    # check, then the note that says so (Enter).
    gets = receiver.count("SIG_GET_")
    press(*file_command("&update STB", 1))
    time.sleep(1)
    press("Return")
    time.sleep(1)
    press("Return")
    wait_for(f"{name}: upload", lambda: receiver.count("SIG_SET_") >= 3)
    wait_for(f"{name}: the check after the upload", lambda: receiver.count("SIG_GET_") > gets)
    time.sleep(2)
    if shots:
        screenshot(os.path.join(shots, f"{shot_name}-updated.png"), geometry(window))
    press("Return")
    return rows, receiver.files()


def browse(name, window, receiver, pc, shots):
    """The file browser by keys: a file with a non-ASCII name copied from the PC folder to
    the receiver's disk, removed on the PC, and copied back."""
    key = mnemonics("en")
    file_name = "Tatort – Münster.ts"
    content = os.urandom(300001)
    with open(os.path.join(pc, file_name), "wb") as out:
        out.write(content)
    on_disk = os.path.join(receiver.disk, "sda1", file_name)

    def press(*keys):
        press_in(window, *keys)

    def holds(path):
        return os.path.exists(path) and open(path, "rb").read() == content

    # Edit > file browser, its Connect dialog (Enter), then the window with the PC pane in
    # front: "t" goes to the file, Enter copies it to the STB.
    press(f"alt+{key('tt::MainWindow', '&Edit')}", key("tt::MainWindow", "file &browser"))
    wait_for(f"{name}: Connect dialog", lambda: len(windows_named(".+")) > 1)
    press("Return")
    wait_for(f"{name}: file browser", lambda: windows_named("File Browser"))
    time.sleep(2)
    press("t", "Return")
    wait_for(f"{name}: \"{file_name}\" on the receiver's disk", lambda: holds(on_disk))
    # The progress window closes when the copy has ended; the panes are listed again then.
    wait_for(f"{name}: the copy's end", lambda: len(windows_named(".+")) == 2)
    time.sleep(2)
    if shots:
        screenshot(os.path.join(shots, "windows-file-browser.png"),
                   geometry(windows_named("File Browser")[0]))
    os.remove(os.path.join(pc, file_name))
    # Tab goes round the window: PC pane, "<<", ">>", STB pane.
    press("Tab", "Tab", "Tab", "t", "Return")
    wait_for(f"{name}: \"{file_name}\" back on the PC",
             lambda: holds(os.path.join(pc, file_name)))
    # Escape never closes the file browser (it may be cancelling a copy); Alt+F4 does.
    press("alt+F4")
    wait_for(f"{name}: file browser closed", lambda: not windows_named("File Browser"))
    print(f"windows window check: {name}'s file browser copied \"{file_name}\" "
          f"({len(content)} bytes) to the STB and back unchanged")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="the Linux build folder")
    parser.add_argument("folder", help="the Windows program's folder (torin-twin.exe)")
    parser.add_argument("--languages", default="en,de,ar")
    parser.add_argument("--shots", help="keep screenshots in this folder")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    exe = os.path.join(os.path.abspath(args.folder), "torin-twin.exe")
    wine = shutil.which("wine64") or "/usr/lib/wine/wine64"

    processes = []
    with tempfile.TemporaryDirectory() as work:
        try:
            display = start_xvfb(processes)
            os.environ["DISPLAY"] = f":{display}"
            for index, language in enumerate(args.languages.split(",")):
                linux_receiver = Receiver(build, work, f"127.78.{index}.1", processes)
                windows_receiver = Receiver(build, work, f"127.78.{index}.2", processes)
                # The settings: the address connected to last and the language, in the
                # registry for Windows, in the settings file for Linux.
                for name, value in (("LastConnectIP", windows_receiver.address),
                                    ("Language", language)):
                    subprocess.run([wine, "reg", "add", r"HKCU\Software\torin-twin", "/v", name,
                                    "/t", "REG_SZ", "/d", value, "/f"], check=True, timeout=120,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                config = os.path.join(work, f"config-{language}")
                os.makedirs(config)
                with open(os.path.join(config, "torin-twin.conf"), "w") as conf:
                    conf.write(f"LastConnectIP={linux_receiver.address}\nLanguage={language}\n")

                # One program at a time on the screen, so that the keys go to its windows.
                started = time.monotonic()
                pc = os.path.join(work, f"pc-{language}")
                os.makedirs(pc)
                # Under Wine, Qt's native (GDI) font engine draws no text laid out by
                # QTextLayout (a line edit's text, a text box): FreeType, which Qt brings
                # along, draws it. On Windows the native engine draws it.
                exe_process = subprocess.Popen(
                    [wine, exe, "-platform", "windows:fontengine=freetype"], cwd=pc,
                    stderr=subprocess.DEVNULL)
                processes.append(exe_process)
                windows_window = wait_for("torin-twin.exe's window",
                                          lambda: windows_named("torin-twin"))[0]
                windows_start = time.monotonic() - started
                time.sleep(1)
                shots = args.shots
                suffix = "" if language == "en" else f"-{language}"
                windows_rows, windows_after = drive("torin-twin.exe", windows_window, language,
                                                    windows_receiver, shots,
                                                    f"windows-main-window{suffix}")
                if index == 0:
                    browse("torin-twin.exe", windows_window, windows_receiver, pc, shots)
                exe_process.terminate()
                exe_process.wait(timeout=30)
                wait_for("torin-twin.exe's window to close", lambda: not windows_named(".+"))

                started = time.monotonic()
                env = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=config,
                           XDG_DATA_HOME=os.path.join(work, "data"))
                linux_process = subprocess.Popen([os.path.join(build, "src", "torin-twin")],
                                                 cwd=work, env=env, stderr=subprocess.DEVNULL)
                processes.append(linux_process)
                linux_window = wait_for("the Linux program's window",
                                        lambda: windows_named("torin-twin"))[0]
                linux_start = time.monotonic() - started
                time.sleep(1)
                linux_rows, linux_after = drive("torin-twin", linux_window, language,
                                                linux_receiver, None, None)
                linux_process.terminate()
                linux_process.wait(timeout=30)
                wait_for("the Linux program's window to close", lambda: not windows_named(".+"))
                print(f"windows window check [{language}]: first window after "
                      f"{windows_start:.1f} s (torin-twin.exe under Wine), "
                      f"{linux_start:.1f} s (Linux)")
                expected = windows_receiver.tv_channels(build)
                if not windows_rows == linux_rows == expected:
                    fail(f"[{language}] channel rows shown: {windows_rows} (torin-twin.exe), "
                         f"{linux_rows} (Linux), the database holds {expected} TV channels")
                print(f"windows window check [{language}]: both programs show the "
                      f"{expected} TV channels the database holds")
                if windows_after != linux_after:
                    fail(f"[{language}] the receivers differ after the Windows and the Linux "
                         "program's update STB")
                if windows_after != windows_receiver.original:
                    fail(f"[{language}] update STB did not send back what was downloaded")
                size = sum(len(data) for data in windows_after.values())
                print(f"windows window check [{language}]: download and update STB send the "
                      f"same {size} bytes back from both programs")
            return 0
        finally:
            for process in reversed(processes):
                if process.poll() is None:
                    process.terminate()
            for process in reversed(processes):
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


if __name__ == "__main__":
    sys.exit(main())
