#!/usr/bin/env bash
# What cmake --install puts into a fresh prefix, and what the Debian package made by cpack
# carries: the programs, their manual pages, stbctl's completion for bash, zsh and fish, and
# (with the window program) the desktop entry, icon and AppStream metadata, which must also
# validate as installed.
# usage: install_tree_test.sh BUILD_DIR APP_ID WITH_GUI(ON|OFF)
set -uo pipefail
build=$1 id=$2 gui=$3
status=0
fail() {
  echo "FAILED: $*"
  status=1
}

expected=(
  bin/stbctl bin/stb-sim
  share/man/man1/stbctl.1 share/man/man1/stb-sim.1
  share/bash-completion/completions/stbctl
  share/zsh/vendor-completions/_stbctl
  share/fish/vendor_completions.d/stbctl.fish
)
if [ "$gui" = ON ]; then
  expected+=(
    bin/torin-twin share/man/man1/torin-twin.1
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
    share/icons/hicolor/scalable/apps/torin-twin.svg
  )
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  fail "cmake --install failed"
fi
for f in "${expected[@]}"; do
  [ -s "$prefix/$f" ] || fail "cmake --install did not install $f"
done
if [ "$gui" = ON ]; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
  appstreamcli validate-tree --no-net "$prefix" >"$work/tree.log" 2>&1 || {
    cat "$work/tree.log"
    fail "appstreamcli validate-tree"
  }
fi

# The package holds the same files under /usr.
if ! (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" \
  >"$work/cpack.log" 2>&1); then
  cat "$work/cpack.log"
  fail "cpack failed"
fi
deb=$(ls "$work"/package/*.deb 2>/dev/null | head -n 1)
if [ -z "$deb" ]; then
  fail "cpack made no .deb"
else
  contents=$(dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./||')
  for f in "${expected[@]}"; do
    grep -qxF "usr/$f" <<<"$contents" || fail "the package has no /usr/$f"
  done
fi

exit $status
