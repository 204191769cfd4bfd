#!/usr/bin/env bash
# scripts/setup with apt-get, dpkg-query and sudo replaced by recorders: what each task
# would install, that the tasks nest (run within package, windows and test), that apt's
# figures are shown before anything is installed (or instead, with --plan), and that nothing
# happens when all is there.
# usage: setup_test.sh SETUP_SCRIPT
set -uo pipefail
setup=$1
status=0
fail() {
  echo "FAILED: $*"
  status=1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin
mkdir -p "$bin"
# dpkg-query knows the packages listed in $work/installed; apt-get writes each call to the
# log and, for the question run, prints a summary as apt does.
cat >"$bin/dpkg-query" <<'EOF'
#!/bin/sh
shift 2
found=1
for p in "$@"; do
  if grep -qxF "$p" "$RECORD_DIR/installed"; then echo "$p install ok installed"; else found=0; fi
done
[ $found = 1 ]
EOF
cat >"$bin/apt-get" <<'EOF'
#!/bin/sh
echo "apt-get $*" >>"$RECORD_DIR/log"
case " $* " in
*" --assume-no "*)
  printf '%s\n' "The following NEW packages will be installed:" "  a b c" \
    "0 upgraded, 117 newly installed, 0 to remove and 0 not upgraded." \
    "Need to get 242 MB of archives." \
    "After this operation, 1,340 MB of additional disk space will be used." \
    "Do you want to continue? [Y/n] N" "Abort."
  exit 1 ;;
*" install "*)
  echo "APT-INSTALL"
  exit "${APT_STATUS:-0}" ;;
esac
EOF
printf '#!/bin/sh\necho "sudo $*" >>"$RECORD_DIR/log"\nexec "$@"\n' >"$bin/sudo"
# The user's id as FAKE_UID says (root when unset); the package lists where FAKE_LISTS says.
cat >"$bin/id" <<'EOF'
#!/bin/sh
echo "${FAKE_UID:-0}"
EOF
cat >"$bin/apt-config" <<'EOF'
#!/bin/sh
echo "lists='$FAKE_LISTS/'"
EOF
# Qt for Windows is built by scripts/qt-windows; its recorder only notes the call.
cat >"$bin/qt-windows" <<'EOF'
#!/bin/sh
echo "qt-windows $*" >>"$RECORD_DIR/qt"
[ "$1" = --prefix ] && echo "$RECORD_DIR/no-qt"
exit 0
EOF
chmod +x "$bin"/*
# A system without sudo: the recorders and the few tools setup calls, nothing else.
nosudo=$work/nosudo
mkdir -p "$nosudo"
for tool in bash env sort sed grep find head cat tr; do
  ln -s "$(command -v "$tool")" "$nosudo/$tool"
done
for fake in dpkg-query apt-get id apt-config; do
  ln -s "$bin/$fake" "$nosudo/$fake"
done
export RECORD_DIR=$work TT_QT_WINDOWS=$bin/qt-windows

# Runs setup with the given packages installed; leaves the output in $work/out and the
# packages it installed, one a line, in $work/installs.
run_setup() {
  local installed=$1
  shift
  printf '%s\n' $installed >"$work/installed"
  : >"$work/log"
  : >"$work/qt"
  PATH="$bin:$PATH" "$setup" "$@" >"$work/out" 2>&1
  local got=$?
  grep ' install ' "$work/log" | grep -v -- --assume-no | tr ' ' '\n' | grep -v '^-' |
    sed '1,/^install$/d' | sort >"$work/installs"
  return $got
}

declare -A sets
for task in run package windows fuzz test ""; do
  if ! run_setup "" $task; then
    cat "$work/out"
    fail "setup ${task:-(no task)} failed"
    continue
  fi
  # Qt for Windows is built for the tasks that cross-build the window program, after apt.
  case "$task" in
  windows | test | "") [ "$(cat "$work/qt")" = "qt-windows " ] ||
    fail "setup ${task:-(no task)} did not build Qt for Windows once: $(cat "$work/qt")" ;;
  *) [ -s "$work/qt" ] && fail "setup $task built Qt for Windows" ;;
  esac
  sets[${task:-none}]=$(cat "$work/installs")
  [ -s "$work/installs" ] || fail "setup $task installed nothing"
  grep -q 'install .*--no-install-recommends' "$work/log" ||
    fail "setup $task installs recommended packages too"
  # update, the question run, then the installation, with the figures said before it.
  grep -q -- '--assume-no' "$work/log" || fail "setup $task asked apt for no figures"
  [ "$(head -n 1 "$work/log" | awk '{ print $NF }')" = update ] ||
    fail "setup $task did not update the package lists first"
  summary=$(grep -n '117 packages, 242 MB to download, 1,340 MB on disk' "$work/out" | cut -d: -f1)
  installing=$(grep -n APT-INSTALL "$work/out" | cut -d: -f1)
  if [ -z "$summary" ] || [ -z "$installing" ] || [ "$summary" -ge "$installing" ]; then
    cat "$work/out"
    fail "setup $task did not give apt's figures before installing"
  fi
done

# Each set is in the larger ones; the window program's set holds none of the tools for
# testing, cross-building or fuzzing.
within() {
  [ -z "$(comm -23 <(echo "${sets[$1]}") <(echo "${sets[$2]}"))" ] || fail "$1 is not within $2"
}
within run package
within run windows
within run test
within package test
within windows test
within fuzz test
[ "${sets[none]}" = "${sets[test]}" ] || fail "setup without a task does not set up for test"
for p in qt6-base-dev libpugixml-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n cmake ninja-build g++ scdoc; do
  grep -qxF "$p" <<<"${sets[run]}" || fail "run does not install $p"
done
for p in g++-mingw-w64-x86-64-posix wine wine64 clang libgtest-dev libbenchmark-dev xvfb \
  ccache dpkg-dev zsh; do
  grep -qxF "$p" <<<"${sets[run]}" && fail "run installs $p"
done
extra=$(comm -13 <(echo "${sets[run]}") <(echo "${sets[windows]}"))
for p in g++-mingw-w64-x86-64-posix wine wine64 nsis; do
  grep -qxF "$p" <<<"$extra" || fail "windows does not add $p"
done
grep -qxF dpkg-dev <<<"${sets[package]}" || fail "package does not install dpkg-shlibdeps"
for p in ccache libgtest-dev clang libclang-rt-14-dev xvfb lintian; do
  grep -qxF "$p" <<<"${sets[test]}" || fail "test does not install $p"
done

# Everything there: no apt at all. Some there: only the rest.
run_setup "${sets[test]}" test || fail "setup with everything installed failed"
[ -s "$work/log" ] && fail "setup called apt with everything installed: $(cat "$work/log")"
[ -s "$work/out" ] && fail "setup said something with everything installed: $(cat "$work/out")"
run_setup "${sets[run]}" windows || fail "setup windows over run failed"
[ "$(cat "$work/installs")" = "$extra" ] || fail "setup windows over run installed: $(cat "$work/installs")"

# --plan gives the figures and installs nothing.
run_setup "" --plan windows || fail "setup --plan windows failed"
grep -q 'would install .*117 packages, 242 MB to download' "$work/out" ||
  fail "setup --plan gave no figures: $(cat "$work/out")"
[ -s "$work/installs" ] && fail "setup --plan installed $(cat "$work/installs")"
grep -q 'would build Qt for Windows once' "$work/out" ||
  fail "setup --plan windows did not say it would build Qt: $(cat "$work/out")"
grep -qvx 'qt-windows --prefix' "$work/qt" && fail "setup --plan built Qt: $(cat "$work/qt")"

# Not root: the installation goes through sudo; without sudo, setup says what to run as root
# and calls no apt at all.
FAKE_UID=1000 run_setup "" run || fail "setup run as a user with sudo failed"
grep -q '^sudo .*apt-get install ' "$work/log" || fail "setup run did not install through sudo"
: >"$work/installed"
: >"$work/log"
FAKE_UID=1000 PATH=$nosudo "$setup" run >"$work/out" 2>&1
[ $? = 1 ] || fail "setup run without root and sudo did not exit 1"
grep -qx "  apt-get update && apt-get install --no-install-recommends $(echo ${sets[run]})" \
  "$work/out" || fail "setup run without sudo did not give the line for root: $(cat "$work/out")"
[ -s "$work/log" ] && fail "setup run without sudo called apt: $(cat "$work/log")"

# --plan as a user needs neither root nor sudo: no update, figures from the lists there are,
# said to be perhaps old when the lists are more than a day old.
export FAKE_LISTS=$work/lists
mkdir -p "$FAKE_LISTS"
touch -d '3 days ago' "$FAKE_LISTS/deb.debian.org_debian_dists_bookworm_InRelease"
: >"$work/installed"
: >"$work/log"
FAKE_UID=1000 PATH=$nosudo "$setup" --plan run >"$work/out" 2>&1 ||
  fail "setup --plan run without root and sudo failed: $(cat "$work/out")"
grep -q 'would install .*117 packages, 242 MB to download' "$work/out" ||
  fail "setup --plan as a user gave no figures: $(cat "$work/out")"
grep -q 'may be old' "$work/out" || fail "setup --plan did not say old lists may be wrong"
grep -q "To install, as root: apt-get install --no-install-recommends" "$work/out" ||
  fail "setup --plan without sudo did not say what to run as root"
grep -qE 'update|^sudo' "$work/log" && fail "setup --plan as a user updated or used sudo: $(cat "$work/log")"
touch "$FAKE_LISTS/deb.debian.org_debian_dists_bookworm_InRelease"
FAKE_UID=1000 run_setup "" --plan run || fail "setup --plan run as a user with sudo failed"
grep -q 'may be old' "$work/out" && fail "setup --plan called fresh lists old: $(cat "$work/out")"
grep -qE 'update|^sudo' "$work/log" && fail "setup --plan as a user updated or used sudo: $(cat "$work/log")"

# A failed installation fails the set-up; an unknown task installs nothing.
APT_STATUS=100 run_setup "" run && fail "setup run succeeded although apt-get failed"
run_setup "" walk
[ $? = 2 ] || fail "setup walk did not fail with its usage"
[ -s "$work/log" ] && fail "setup walk called apt"

# Every package named is one apt knows (when this machine has package lists).
if apt-cache show --no-all-versions cmake >/dev/null 2>&1; then
  apt-cache show --no-all-versions ${sets[test]} >/dev/null 2>"$work/unknown" ||
    fail "apt does not know every package: $(cat "$work/unknown")"
fi

exit $status
