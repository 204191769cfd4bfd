#!/usr/bin/env bash
# The setup under Wine, in a fresh Wine prefix: installed silently (/S), the installed program
# started until its window is seen over Xvfb, then uninstalled silently. The program's folder,
# its Start-menu entry and its entry among the installed programs must be gone afterwards;
# the user's settings (registry) and history (%LOCALAPPDATA%) must stay.
#   windows_install_check.sh SETUP.EXE
set -euo pipefail
setup=$(realpath "$1")
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver64 || echo /usr/lib/wine/wineserver64)
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
xvfb_pid=
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "windows install check FAILED: $*"
    exit 1
}
# Polls a command until it succeeds, for at most $1 seconds.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
    done
}

# The X server comes first: a prefix set up without one keeps Wine's display-less driver,
# and no program of it ever shows a window.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
wait_until 30 grep -qs . "$work/display" || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
"$wine" wineboot --init >/dev/null 2>&1
"$wineserver" -w
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/torin-twin"
menu_entry="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/torin-twin.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\torin-twin'
# What the user has before: settings and a kept download, as the program writes them.
"$wine" reg add 'HKCU\Software\torin-twin' /v LastConnectIP /t REG_SZ /d 127.79.0.1 /f >/dev/null 2>&1
# Wine's user is the one named by USER, else the account's.
history="$drive_c/users/${USER:-$(id -un)}/AppData/Local/torin-twin/history"
mkdir -p "$history"
echo kept >"$history/kept.txt"

"$wine" "$setup" /S
"$wineserver" -w
[ -f "$folder/torin-twin.exe" ] || fail "no torin-twin.exe in Program Files\\torin-twin"
[ -f "$folder/platforms/qwindows.dll" ] || fail "no platforms\\qwindows.dll"
[ -f "$menu_entry" ] || fail "no Start-menu entry"
"$wine" reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 ||
    fail "not listed under installed programs"
echo "windows install check: installed $(du -sk "$folder" | cut -f1) KiB into Program Files\\torin-twin"

# The installed program's window, seen by its title on the X server.
started=$SECONDS
"$wine" "C:\\Program Files\\torin-twin\\torin-twin.exe" >/dev/null 2>&1 &
wait_until 120 xdotool search --onlyvisible --name '^torin-twin$' >/dev/null ||
    fail "the installed program showed no window; windows: $(for w in $(xdotool search --name . 2>/dev/null); do xdotool getwindowname "$w"; done | tr "\n" ",")"
echo "windows install check: the installed program's window \"torin-twin\" after $((SECONDS - started)) s"
"$wineserver" -k
"$wineserver" -w

"$wine" "C:\\Program Files\\torin-twin\\uninstall.exe" /S
# The uninstaller runs on as a copy of itself; the server ends when it has.
"$wineserver" -w
wait_until 60 test ! -e "$folder" || fail "Program Files\\torin-twin is still there: $(ls "$folder")"
[ ! -e "$menu_entry" ] || fail "the Start-menu entry is still there"
! "$wine" reg query "$uninstall_key" >/dev/null 2>&1 || fail "still listed under installed programs"
"$wine" reg query 'HKCU\Software\torin-twin' /v LastConnectIP 2>/dev/null | grep -q 127.79.0.1 ||
    fail "the user's settings are gone"
[ -f "$history/kept.txt" ] || fail "the user's history is gone"
echo "windows install check: uninstalled; folder, Start-menu entry and listing gone, the user's settings and history kept"
