#!/usr/bin/env bash
# torin-twin's command line without a display: --help and --version answer on a console,
# Qt's own options are taken, a misuse gets the usage on standard error and status 2, and a
# start without a display says why in one line (status 1) instead of Qt's abort.
# usage: command_line_test.sh TORIN_TWIN
set -uo pipefail
program=$1
status=0
fail() {
  echo "FAILED: $*"
  status=1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the program with no display at all; leaves stdout, stderr and the status in $work.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work" XDG_CONFIG_HOME="$work" \
    timeout 20 "$program" "$@" >"$work/out" 2>"$work/err"
  echo $? >"$work/status"
}
expect() {
  local want=$1
  shift
  [ "$(cat "$work/status")" = "$want" ] ||
    fail "torin-twin $* exited $(cat "$work/status"), not $want: $(cat "$work/err")"
}

# The usage, with Qt's options, on standard output.
for args in --help -h --help-all "-style fusion --help" "-platform offscreen --help"; do
  run $args
  expect 0 $args
  for text in "Usage: torin-twin" --version -platform -style -reverse; do
    grep -qe "$text" "$work/out" || fail "torin-twin $args does not list $text"
  done
  [ -s "$work/err" ] && fail "torin-twin $args wrote to standard error: $(cat "$work/err")"
done

run --version
expect 0 --version
[ "$(cat "$work/out")" = "torin-twin 0.1" ] || fail "torin-twin --version printed $(cat "$work/out")"
run -v
expect 0 -v

# A misuse: the problem and the usage on standard error, nothing on standard output.
for args in --bogus -x "--version=3" extra "--help --bogus"; do
  run $args
  expect 2 $args
  grep -q "Usage: torin-twin" "$work/err" || fail "torin-twin $args gave no usage on stderr"
  [ -s "$work/out" ] && fail "torin-twin $args wrote to standard output"
done
run --bogus
grep -qi "unknown option.*bogus" "$work/err" || fail "torin-twin --bogus does not name the option: $(cat "$work/err")"

# No display: one line that says what is missing and how to get it.
run
expect 1 "(no display)"
[ "$(wc -l <"$work/err")" = 1 ] || fail "no display gave more than one line: $(cat "$work/err")"
for text in "desktop program" DISPLAY WAYLAND_DISPLAY "ssh -X" "QT_QPA_PLATFORM=offscreen"; do
  grep -qF "$text" "$work/err" || fail "the no-display line does not say $text: $(cat "$work/err")"
done
grep -q Abort "$work/err" && fail "Qt aborted without a display"

exit $status
