#!/usr/bin/env bash
# Starts the built program on a virtual display and checks its screenshot: the window at its
# starting size, Word's tab painted active, and the first category's previews in the list.
set -euo pipefail
program=$1 shot=$2
"$(dirname "$0")/../../scripts/screenshot" "$program" "$shot" 4

pixel() { convert "$shot" -format "%[pixel:p{$1,$2}]" info:; }
size=$(identify -format %wx%h "$shot")
[[ $size == 720x467 ]] || { echo "window is $size, not 720x467" >&2; exit 1; }
# Word's tab face (tabs sit from the strip's right edge: Word spans pixels 127 to 241).
[[ $(pixel 200 94) == "srgb(154,180,231)" ]] || { echo "Word's tab: $(pixel 200 94)" >&2; exit 1; }
# The template list, filled by the first display once the page has loaded: previews, not a
# blank white list.
drawn=$(convert "$shot" -crop 360x100+210+105 -fuzz 2% -fill black +opaque white \
  -format "%[fx:1-mean]" info:)
awk -v d="$drawn" 'BEGIN { exit !(d > 0.05) }' || { echo "the template list is blank ($drawn)" >&2; exit 1; }
echo "screenshot $shot looks like the window"
