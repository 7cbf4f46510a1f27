#!/usr/bin/env bash
# Draws the built-in pictures afresh and compares them with the checked-in ones: the same
# files, the same bytes. A difference means the drawing changed without its pictures (or the
# pictures without their drawing), or that it no longer draws the same on every run.
#   reproduces_test.sh DRAW_PICTURES CHECKED_IN_FOLDER WORK_FOLDER
set -euo pipefail
draw=$1 committed=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
QT_QPA_PLATFORM=offscreen "$draw" "$work" >/dev/null

failures=0
for file in "$committed"/*; do
  name=$(basename "$file")
  if [[ ! -e $work/$name ]]; then
    echo "not drawn: $name" >&2
    failures=$((failures + 1))
  elif ! cmp -s "$file" "$work/$name"; then
    echo "drawn differently: $name ($(stat -c %s "$file") bytes checked in, $(stat -c %s "$work/$name") drawn)" >&2
    failures=$((failures + 1))
  fi
done
for file in "$work"/*; do
  [[ -e $committed/$(basename "$file") ]] || {
    echo "drawn but not checked in: $(basename "$file")" >&2
    failures=$((failures + 1))
  }
done
((failures == 0)) || exit 1
echo "$(ls "$work" | wc -l) pictures drawn, each the same as the one checked in"
