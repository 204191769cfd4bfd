#!/usr/bin/env bash
# What cmake --install puts into a fresh prefix, and what the Debian package made by cpack
# carries: the programs, their manual pages, stbctl's completion for bash, zsh and fish, and
# (with the window program) the desktop entry, icon and AppStream metadata, which must also
# validate as installed. The package, unpacked into a throwaway root as dpkg would install
# it, holds stripped programs, a menu entry that starts one of them, and depends on runtime
# libraries only, recommends Qt's translations, names a maintainer README.md gives, and
# passes lintian without an error (when lintian is installed).
# usage: install_tree_test.sh BUILD_DIR APP_ID WITH_GUI(ON|OFF) [SOURCE_DIR]
set -uo pipefail
build=$1 id=$2 gui=$3 source_dir=${4-}
status=0
fail() {
  echo "FAILED: $*"
  status=1
}

expected=(
  bin/stbctl bin/stb-sim
  share/man/man1/stbctl.1.gz share/man/man1/stb-sim.1.gz
  share/doc/torin-twin/copyright share/doc/torin-twin/changelog.gz
  share/bash-completion/completions/stbctl
  share/zsh/vendor-completions/_stbctl
  share/fish/vendor_completions.d/stbctl.fish
)
if [ "$gui" = ON ]; then
  expected+=(
    bin/torin-twin share/man/man1/torin-twin.1.gz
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
for f in "$prefix"/share/man/man1/* "$prefix"/share/doc/torin-twin/changelog.gz; do
  case "$f" in *.gz) gzip -t "$f" || fail "$f is not gzip" ;; *) fail "$f is not compressed" ;; esac
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$prefix/share/doc/torin-twin/copyright" || fail "the copyright file is not machine-readable"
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
  name=$(basename "$deb")
  arch=$(dpkg --print-architecture)
  [[ "$name" =~ ^torin-twin_[0-9][0-9.]*_${arch}\.deb$ ]] || fail "the package is named $name"
  root=$work/root
  dpkg -x "$deb" "$root"
  for f in "${expected[@]}"; do
    [ -s "$root/usr/$f" ] || fail "the package has no /usr/$f"
  done
  for f in "$root"/usr/bin/*; do
    [ -x "$f" ] || fail "/usr/bin/$(basename "$f") is not executable"
    readelf -S "$f" | grep -q '\.debug_info' && fail "/usr/bin/$(basename "$f") is not stripped"
  done
  if [ "$gui" = ON ]; then
    desktop=$root/usr/share/applications/$id.desktop
    exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$root/usr/bin/$exec" ] || fail "the menu entry starts \"$exec\", which the package has not"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ -s "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
      fail "the menu entry's icon \"$icon\" is not in the package"
  fi

  # The dependencies dpkg-shlibdeps computed: the C++ runtime (and Qt with the window
  # program), nothing for building, cross-building or Wine.
  depends=$(dpkg-deb -f "$deb" Depends)
  names=$(sed 's/([^)]*)//g; s/[,|]/\n/g' <<<"$depends" | tr -d ' ')
  needed=(libc6 libstdc++6 libpugixml1v5)
  [ "$gui" = ON ] && needed+=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6)
  for p in "${needed[@]}"; do
    grep -qxF "$p" <<<"$names" || fail "the package does not depend on $p: $depends"
  done
  for p in $names; do
    case "$p" in
    *-dev | gcc* | g++* | cpp* | clang* | llvm* | *mingw* | wine* | libwine* | cmake* | ninja*)
      fail "the package depends on $p: $depends"
      ;;
    esac
  done
  if [ "$gui" = ON ]; then
    [ "$(dpkg-deb -f "$deb" Recommends)" = qt6-translations-l10n ] ||
      fail "the package does not recommend qt6-translations-l10n: $(dpkg-deb -f "$deb" Recommends)"
  fi

  # A maintainer someone can reach: the address README gives.
  maintainer=$(dpkg-deb -f "$deb" Maintainer)
  address=$(sed -n 's/.*<\(.*\)>.*/\1/p' <<<"$maintainer")
  [ -n "$address" ] || fail "the package's maintainer has no address: $maintainer"
  [[ "$address" == *.invalid ]] && fail "the package's maintainer address is a placeholder"
  if [ -n "$source_dir" ]; then
    grep -qF "$address" "$source_dir/README.md" || fail "README.md does not give $address"
    gzip -dc "$root/usr/share/doc/torin-twin/changelog.gz" | head -n 1 |
      grep -qF "torin-twin ($(dpkg-deb -f "$deb" Version))" ||
      fail "the changelog's first entry is not this version"
  fi

  # Debian's conventions: no lintian error. Its warnings are printed for the reader.
  if command -v lintian >/dev/null; then
    lintian --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1
    cat "$work/lintian.log"
    grep -q '^E: ' "$work/lintian.log" && fail "lintian finds errors in the package"
  else
    echo "lintian is not installed (scripts/setup package): the package's conventions are unchecked"
  fi
fi

exit $status
