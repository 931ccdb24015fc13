#!/usr/bin/env bash
# The launcher entry and the AppStream data are valid, and speak every
# language the window speaks: Name, GenericName, Comment and Keywords in the
# .desktop file; name, summary and each paragraph of the description in the
# metainfo. Usage: check-desktop-translations.sh DESKTOP METAINFO LANGUAGE...
set -euo pipefail
desktop=$1
metainfo=$2
shift 2
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo" >/dev/null
status=0
paragraphs=$(grep -c '^ *<\(p\|li\)>' "$metainfo")
for language in "$@"; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$language\]=" "$desktop" || { echo "$desktop: no $key[$language]" >&2; status=1; }
  done
  for tag in name summary; do
    grep -q "<$tag xml:lang=\"$language\">" "$metainfo" ||
      { echo "$metainfo: no <$tag> in $language" >&2; status=1; }
  done
  translated=$(grep -c "^ *<\(p\|li\) xml:lang=\"$language\">" "$metainfo" || true)
  [ "$translated" -eq "$paragraphs" ] ||
    { echo "$metainfo: $translated of $paragraphs paragraphs in $language" >&2; status=1; }
done
[ "$status" -eq 0 ] && echo "launcher entry and AppStream data valid in $# languages"
exit "$status"
