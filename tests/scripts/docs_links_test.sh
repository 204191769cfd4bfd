#!/usr/bin/env bash
# README.md and docs/*.md as a reader follows them: every relative link and image leads to a
# file that exists (and a "#section" to a heading of that page), and every option README
# names for torin-twin, stbctl or stb-sim is in that program's --help (for a script under
# scripts/, in its usage line).
# usage: docs_links_test.sh SOURCE_DIR TORIN_TWIN STBCTL STB_SIM
set -uo pipefail
source_dir=$1
declare -A program=([torin-twin]=$2 [stbctl]=$3 [stb-sim]=$4)
status=0
fail() {
  echo "FAILED: $*"
  status=1
}
cd "$source_dir" || exit 1

# A heading's anchor as GitHub makes it: lower case, punctuation dropped, blanks to "-".
anchors() {
  sed -n 's/^#\{1,6\} //p' "$1" | tr '[:upper:]' '[:lower:]' |
    sed 's/[^[:alnum:] _-]//g; s/ /-/g'
}

pages=(README.md docs/*.md)
for page in "${pages[@]}"; do
  dir=$(dirname "$page")
  # Links outside code: ](target) and ](target "title"), one per line.
  while IFS= read -r target; do
    case "$target" in
    http://* | https://* | mailto:*) continue ;;
    esac
    file=${target%%#*}
    anchor=${target#"$file"}
    anchor=${anchor#\#}
    path=$dir/$file
    [ -z "$file" ] && path=$page
    if [ ! -e "$path" ]; then
      fail "$page links to $target, which does not exist"
    elif [ -n "$anchor" ] && [ -f "$path" ] && [[ "$path" == *.md ]] &&
      ! anchors "$path" | grep -qxF -- "$anchor"; then
      fail "$page links to $target: $path has no such section"
    fi
  done < <(sed '/^```/,/^```/d' "$page" | grep -oE '\]\([^) ]+' | sed 's/^](//')
done
[ -f docs/guide.md ] || fail "docs/guide.md is missing"
[ -f docs/development.md ] || fail "docs/development.md is missing"

# The options README names after a program, in code spans and code blocks.
code=$( (grep -oE '`[^`]+`' README.md | tr -d '`'; sed -n '/^```/,/^```/p' README.md) |
  sed 's/#.*//')
for name in torin-twin stbctl stb-sim; do
  help=$("${program[$name]}" --help 2>&1)
  [ -n "$help" ] || fail "$name --help printed nothing"
  while read -r option; do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$help" ||
      fail "README names $name $option, which $name --help does not list"
  done < <(grep -E "(^|[ /])$name( |$)" <<<"$code" | sed "s/.*$name //" |
    grep -oE -- '(^| |\[)--?[a-z][a-z0-9-]*' | tr -d ' [' | sort -u)
done
while read -r script; do
  [ -f "$script" ] || { fail "README names $script, which does not exist"; continue; }
  usage=$(grep -E "usage: $script" "$script")
  while read -r option; do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$usage" ||
      fail "README names $script $option, which its usage does not list"
  done < <(grep -E "(^| )$script( |$)" <<<"$code" | sed "s#.*$script ##" |
    grep -oE -- '(^| |\[)--[a-z][a-z0-9-]*' | tr -d ' [' | sort -u)
done < <(grep -oE 'scripts/[a-z-]+' <<<"$code" | sort -u)

exit $status
