#!/usr/bin/env bash
# stbctl's bash completion, driven as bash drives it: COMP_WORDS and COMP_CWORD set, the
# function called, COMPREPLY read. The commands it offers are those of stbctl --help; where a
# backup is read or written it offers .ech files and folders, folders where a folder is
# expected. The zsh and fish files are syntax-checked when those shells are here.
# usage: completion_test.sh COMPLETION_DIR STBCTL
set -uo pipefail
dir=$1 stbctl=$2
status=0
fail() {
  echo "FAILED: $*"
  status=1
}

# shellcheck source=/dev/null
source "$dir/stbctl.bash"
[ "$(complete -p stbctl 2>/dev/null)" = "complete -F _stbctl stbctl" ] ||
  fail "the file does not register _stbctl for stbctl"

# Completes the words (the last one is being typed) and prints the sorted offers on one line.
offers() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _stbctl 2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}" | sort -u | paste -sd' '
}

expect() {
  local want=$1
  shift
  local got
  got=$(offers "$@")
  [ "$got" = "$want" ] || fail "'$*': expected '$want', got '$got'"
}

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree" || exit 1
mkdir db recordings
touch before.ech after.ech notes.txt satellites.xml

commands=$("$stbctl" --help | sed -n 's/^  stbctl \([a-z][a-z-]*\).*/\1/p' | sort -u | paste -sd' ')
expect "--help --version $commands" stbctl ""
expect "pack ping play put" stbctl p
expect "after.ech before.ech db recordings" stbctl unpack ""
expect "db recordings" stbctl unpack before.ech ""
expect "after.ech before.ech db recordings" stbctl apply-order before.ech after.ech ""
expect "after.ech before.ech db recordings" stbctl diff --verbose --charset UTF-8 before.ech ""
expect "db recordings satellites.xml" stbctl import-transponders before.ech ""
expect "after.ech before.ech db recordings" stbctl import-transponders db satellites.xml ""
expect "after.ech before.ech db recordings" stbctl check before.ech --fix ""
expect "db" stbctl make-db d
expect "after.ech before.ech db recordings" stbctl download 192.168.1.20 ""
expect "--charset --csv" stbctl show before.ech --c
expect "WINDOWS-1250 WINDOWS-1251 WINDOWS-1252" stbctl show before.ech --charset WIN
expect "--order-only" stbctl apply-order --o
expect "after.ech before.ech db recordings" stbctl add-channels before.ech after.ech ""
expect "" stbctl add-channels before.ech after.ech out.ech --channel ""
expect "--all" stbctl add-channels before.ech --a
expect "--no-lists" stbctl add-channels before.ech after.ech out.ech --all --n
expect "--overwrite --skip" stbctl get 192.168.1.20 /dev/sda1 --
# Receiver addresses, devices and paths are not this computer's files.
expect "" stbctl get 192.168.1.20 ""
expect "" stbctl ls 192.168.1.20 /dev/sda1 ""
expect "db recordings" stbctl get 192.168.1.20 /dev/sda1 Movies ""
expect "after.ech before.ech db notes.txt recordings satellites.xml" \
  stbctl put 192.168.1.20 /dev/sda1 --skip notes.txt ""

# A name with a blank is one offer, and a name like a glob stays as it is.
touch "old list.ech" "[x].ech" x.ech
offers stbctl unpack o >/dev/null
[ ${#COMPREPLY[@]} -eq 1 ] && [ "${COMPREPLY[0]}" = "old list.ech" ] ||
  fail "'stbctl unpack o': expected one offer 'old list.ech', got ${COMPREPLY[*]@Q}"
offers stbctl unpack [ >/dev/null
[ "${COMPREPLY[*]-}" = "[x].ech" ] || fail "'stbctl unpack [': got ${COMPREPLY[*]@Q}"
rm -f "old list.ech" "[x].ech" x.ech

if command -v zsh >/dev/null; then
  zsh -n "$dir/_stbctl" || fail "zsh cannot read _stbctl"
fi
if command -v fish >/dev/null; then
  fish -n "$dir/stbctl.fish" || fail "fish cannot read stbctl.fish"
  got=$(fish -c "source '$dir/stbctl.fish'; complete -C 'stbctl unpack '" | cut -f1 | sort | paste -sd' ')
  [ "$got" = "after.ech before.ech db/ recordings/" ] || fail "fish 'stbctl unpack ': got '$got'"
fi

exit $status
