#!/usr/bin/env bash
# The translation files hold exactly the texts the code marks today: lupdate run over the
# sources into copies of them changes nothing. When this fails, run
#   cmake --build build --target update_translations
# and translate what it added.
#   translations_current.sh SOURCE_DIR LUPDATE [LUPDATE OPTIONS...]
set -euo pipefail
src=$1
lupdate=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$src"/translations/torin-twin_*.ts "$work"/
mapfile -t sources < <(find "$src/src" -name '*.cpp' -o -name '*.h' | sort)
# The include path lets lupdate see the namespace a class is declared in ("tt::MainWindow").
"$lupdate" "$@" -I "$src/src" "${sources[@]}" -ts "$work"/torin-twin_*.ts >"$work/lupdate.log" 2>&1 || {
  cat "$work/lupdate.log"
  exit 1
}
status=0
for ts in "$src"/translations/torin-twin_*.ts; do
  if ! diff -u "$ts" "$work/$(basename "$ts")" >"$work/diff.txt"; then
    echo "$(basename "$ts") is not current with the sources:"
    head -40 "$work/diff.txt"
    status=1
  fi
done
exit $status
