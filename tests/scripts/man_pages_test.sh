#!/usr/bin/env bash
# The generated manual pages: groff finds nothing to warn about, each page has the sections a
# manual page needs, and stbctl(1) and stb-sim(1) list what the programs' --help lists, so
# neither can change without the other.
# usage: man_pages_test.sh MANDIR STBCTL STB-SIM
set -uo pipefail
mandir=$1 stbctl=$2 stbsim=$3
export LC_ALL=C.UTF-8
status=0
fail() {
  echo "FAILED: $*"
  status=1
}

# The page as plain text, wide enough that no line is broken.
render() { groff -man -Tutf8 -P-cbou -rLL=250n "$1" 2>/dev/null; }
# The lines of one section, without their indentation.
section() { awk -v want="$2" '/^[A-Z]/ { on = ($0 == want); next } on' <<<"$1" | sed 's/^ *//'; }

pages=("$mandir"/*.1)
[ -e "${pages[0]}" ] || fail "no manual pages in $mandir"
for page in "${pages[@]}"; do
  [ -e "$page" ] || continue
  name=$(basename "$page" .1)
  warnings=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "$name(1): groff warns: $warnings"
  text=$(render "$page")
  for s in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES; do
    grep -qx "$s" <<<"$text" || fail "$name(1) has no $s section"
  done
  case $name in
  torin-twin)
    # Its entries are the menu commands; its own options are --help and --version.
    grep -qx COMMANDS <<<"$text" || fail "torin-twin(1) has no COMMANDS section"
    for option in --help --version; do
      section "$text" OPTIONS | grep -qE -- "(^|[ ,])$option([ ,]|$)" ||
        fail "torin-twin(1) does not explain $option"
    done
    for v in TORIN_TWIN_PLAYER XDG_CONFIG_HOME; do
      section "$text" ENVIRONMENT | grep -qx "$v" || fail "torin-twin(1) does not explain $v"
    done ;;
  stbctl) section "$text" ENVIRONMENT | grep -qx TORIN_TWIN_PLAYER ||
    fail "stbctl(1) does not explain TORIN_TWIN_PLAYER" ;;
  esac
done

# stbctl: the synopsis is the usage, line for line, and each command has its entry.
page=$(render "$mandir/stbctl.1")
usage=$("$stbctl" --help | sed -n 's/^  //p')
synopsis=$(section "$page" SYNOPSIS | grep .)
[ -n "$usage" ] || fail "stbctl --help printed no usage lines"
if [ "$synopsis" != "$usage" ]; then
  fail "the synopsis of stbctl(1) differs from stbctl --help:"
  diff <(echo "$usage") <(echo "$synopsis")
fi
commands=$(section "$page" COMMANDS)
while read -r line; do
  case $line in "stbctl --help"*) continue ;; esac
  grep -qxF "${line#stbctl }" <<<"$commands" || fail "stbctl(1) has no entry for: $line"
done <<<"$usage"
# Every option either program knows is explained in its page.
check_options() {
  local name=$1 help=$2 text=$3 option
  for option in $(grep -o -- '--[a-z0-9][a-z0-9-]*' <<<"$help" | sort -u); do
    grep -qE -- "(^|[ ,\[|])$option([ ,=\]|]|$)" <<<"$(section "$text" OPTIONS; section "$text" FAULTS)" ||
      fail "$name(1) does not explain $option"
  done
}
check_options stbctl "$usage" "$page"
check_options stb-sim "$("$stbsim" --help)" "$(render "$mandir/stb-sim.1")"

exit $status
