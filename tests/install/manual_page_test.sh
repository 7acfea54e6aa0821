#!/usr/bin/env bash
# The manual page: groff finds nothing to warn about, man shows it, and it
# has every section a player looks for, every item of the main menu as the
# program draws it (read from the main menu's screen fixture) and both of
# the program's files. Usage: manual_page_test.sh SOURCE_DIR
set -euo pipefail

source_dir=$1
page=$source_dir/doc/drawmate.6
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff exited with $?"
[ -z "$warnings" ] || fail "groff warns: $warnings"

shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --no-hyphenation --no-justification -l "$page" 2>&1) ||
  fail "man -l exited with $?"
# One blank between words, so that a name broken over two lines still reads
# as one.
text=$(tr -s ' \n' '  ' <<<"$shown")

contains() {
  grep -qiF -- "$1" <<<"$text" || fail "the page does not show \"$1\""
}

for heading in NAME SYNOPSIS DESCRIPTION FILES ENVIRONMENT "EXIT STATUS" NOTES; do
  grep -qx "$heading" <<<"$shown" || fail "no section $heading"
done
contains "drawmate - menu-driven lottery assistant"

# Rows 7 to 14 of the main menu, between the box's two side bars.
items=0
while IFS= read -r item; do
  items=$((items + 1))
  contains "$item"
done < <(sed -n '7,14p' "$source_dir/tests/fixtures/main-menu-first-run.txt" |
  sed -e 's/^ *█ *//' -e 's/ *█$//')
[ "$items" -eq 8 ] || fail "read $items menu items from the fixture, not 8"

for file in DRAWMATE.DAT help.ins /usr/share/drawmate/help.ins; do contains "$file"; done
for variable in TERM LANG CUPS_SERVER PRINTER LPDEST lpoptions ALSA; do contains "$variable"; done

[ "$failures" -eq 0 ]
