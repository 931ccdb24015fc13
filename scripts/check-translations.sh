#!/usr/bin/env bash
# The translations are complete and current: lupdate, run over the sources
# with the build's options, changes no .ts file (no text is new, changed or
# gone), and no language has an unfinished or empty translation.
# Usage: check-translations.sh LUPDATE SOURCE_DIR TS_FILE... -- SOURCE_FILE...
set -euo pipefail
lupdate=$1
source_dir=$2
shift 2
ts=()
while [ "$1" != "--" ]; do ts+=("$1"); shift; done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copies=()
for f in "${ts[@]}"; do cp "$f" "$work/"; copies+=("$work/$(basename "$f")"); done
"$lupdate" -silent -locations none -no-obsolete -source-language en -I "$source_dir" "$@" \
  -ts "${copies[@]}"
status=0
for f in "${ts[@]}"; do
  name=$(basename "$f")
  if ! diff -u "$f" "$work/$name" >"$work/$name.diff"; then
    echo "$name is stale: lupdate finds texts it lacks or no longer has:" >&2
    grep '^[-+] *<source>' "$work/$name.diff" >&2 || cat "$work/$name.diff" >&2
    status=1
  fi
  if grep -q 'type="unfinished"\|<translation></translation>' "$work/$name"; then
    echo "$name has unfinished translations:" >&2
    grep -B2 'type="unfinished"\|<translation></translation>' "$work/$name" | grep '<source>' >&2 || true
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "translations complete: ${#ts[@]} languages"
exit "$status"
