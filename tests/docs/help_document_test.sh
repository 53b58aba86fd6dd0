#!/usr/bin/env bash
# help_document_test.sh PDF HTML: both forms of the guide hold every section, in order, and the
# HTML's pictures are beside it.
set -euo pipefail
pdf=$1 html=$2
fail() { echo "help_document: $*" >&2; exit 1; }
[ -s "$pdf" ] || fail "$pdf is missing"
[ -s "$html" ] || fail "$html is missing"
sections=("Getting started" "The editor window" "The property sheet" "The General page" "The Style page"
          "The menu item dialog" "Publishing" "Icon fonts" "The command line" "Troubleshooting")

text=$(pdftotext -layout "$pdf" -) || fail "pdftotext cannot read $pdf"
# Each heading on a line of its own, numbered, and after the one before it.
rest=$text
for section in "${sections[@]}"; do
  line=$(grep -n -m1 -E "^ *[0-9]+(\.[0-9]+)*\. +$section *$" <<<"$rest" | cut -d: -f1) || fail "the PDF lacks the section \"$section\""
  rest=$(tail -n +"$((line + 1))" <<<"$rest")
done
# The screenshots are in the PDF as pictures.
[ "$(pdfimages -list "$pdf" | tail -n +3 | wc -l)" -eq 2 ] || fail "the PDF does not hold the two screenshots"

for section in "${sections[@]}"; do
  grep -q -E "<h[2-4]>[0-9.]+ +$section" "$html" || fail "the HTML lacks the section \"$section\""
done
grep -o 'src="[^"]*"' "$html" | cut -d'"' -f2 | while read -r picture; do
  [ -s "$(dirname "$html")/$picture" ] || fail "the HTML's picture $picture is not beside it"
done
echo "help_document: ok"
