#!/usr/bin/env bash
# Starts the built program on a virtual display and checks its screenshot: the window at its
# starting size, Word's tab painted active, and the first category's previews in the list.
# A busy machine may need longer for the page to load, so the wait grows on each try.
set -euo pipefail
program=$1 shot=$2

pixel() { convert "$shot" -format "%[pixel:p{$1,$2}]" info:; }

check() {
  local size drawn
  size=$(identify -format %wx%h "$shot")
  [[ $size == 720x467 ]] || { echo "window is $size, not 720x467"; return 1; }
  # Word's tab face (tabs sit from the strip's right edge: Word spans pixels 127 to 241).
  [[ $(pixel 200 94) == "srgb(154,180,231)" ]] || { echo "Word's tab: $(pixel 200 94)"; return 1; }
  # The category page, loaded and coloured (a page that failed to load shows white).
  [[ $(pixel 60 440) == "srgb(154,180,231)" ]] || { echo "category pane: $(pixel 60 440)"; return 1; }
  # The template list, filled by the first display: previews, not a blank white list, and no
  # other window (a message box) over it.
  drawn=$(convert "$shot" -crop 360x100+210+105 -fuzz 2% -fill black +opaque white \
    -format "%[fx:1-mean]" info:)
  awk -v d="$drawn" 'BEGIN { exit !(d > 0.05) }' || { echo "the template list is blank ($drawn)"; return 1; }
  black=$(convert "$shot" -crop 500x300+190+110 -fuzz 1% -fill white +opaque black -negate \
    -format "%[fx:mean]" info:)
  awk -v b="$black" 'BEGIN { exit !(b < 0.02) }' || { echo "something covers the list ($black)"; return 1; }
}

for seconds in 4 10 20; do
  "$(dirname "$0")/../../scripts/screenshot" "$program" "$shot" "$seconds"
  if problem=$(check); then
    echo "screenshot $shot looks like the window"
    exit 0
  fi
  echo "after ${seconds}s: $problem" >&2
done
exit 1
