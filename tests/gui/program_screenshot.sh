#!/usr/bin/env bash
# Starts the built program on a virtual display and checks its screenshot: the window at its
# starting size, Word's tab painted active, and the first category's previews in the list.
# The window is grabbed again and again until it looks right and two grabs in a row are the
# same (the page has loaded and nothing is still being drawn), or until a deadline.
#   program_screenshot.sh PROGRAM SHOT.png
# Where SHOT_LOG names a file, what the program printed is left there.
# (`program_screenshot.sh --check IMAGE` says what is wrong with a screenshot, for the loop.)
set -euo pipefail

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

# What is wrong with the screenshot $1, or nothing.
check() {
  local image=$1 size drawn black
  size=$(identify -format %wx%h "$image")
  [[ $size == 720x467 ]] || { echo "window is $size, not 720x467"; return 1; }
  # Word's tab face (tabs sit from the strip's right edge: Word spans pixels 127 to 241).
  [[ $(pixel "$image" 200 94) == "srgb(154,180,231)" ]] ||
    { echo "Word's tab: $(pixel "$image" 200 94)"; return 1; }
  # The category page, loaded and coloured (a page that failed to load shows white).
  [[ $(pixel "$image" 60 440) == "srgb(154,180,231)" ]] ||
    { echo "category pane: $(pixel "$image" 60 440)"; return 1; }
  # The template list, filled by the first display: previews, not a blank white list, and no
  # other window (a message box) over it.
  drawn=$(convert "$image" -crop 360x100+210+105 -fuzz 2% -fill black +opaque white \
    -format "%[fx:1-mean]" info:)
  awk -v d="$drawn" 'BEGIN { exit !(d > 0.05) }' ||
    { echo "the template list is blank ($drawn)"; return 1; }
  black=$(convert "$image" -crop 500x300+190+110 -fuzz 1% -fill white +opaque black -negate \
    -format "%[fx:mean]" info:)
  awk -v b="$black" 'BEGIN { exit !(b < 0.02) }' ||
    { echo "something covers the list ($black)"; return 1; }
}
if [[ $1 == --check ]]; then
  check "$2"
  exit
fi

program=$1 shot=$2
export SHOT_DEADLINE=${SHOT_DEADLINE:-60} SHOT_SELF=$0

[[ $(id -u) -eq 0 ]] && export QTWEBENGINE_DISABLE_SANDBOX=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SHOT_PROGRAM=$program SHOT_OUTPUT=$shot SHOT_WORK=$work SHOT_LOG=${SHOT_LOG:-$work/log}

"$(dirname "$0")/../../scripts/on_display" 1280x900x24 bash -c '
  "$SHOT_PROGRAM" >"$SHOT_LOG" 2>&1 &
  pid=$!
  trap "kill $pid 2>/dev/null; wait $pid 2>/dev/null" EXIT
  end=$((SECONDS + SHOT_DEADLINE))
  window=
  problem="no Quillmere window appeared"
  while ((SECONDS < end)); do
    kill -0 "$pid" 2>/dev/null || {
      echo "the program ended before its window looked right:" >&2
      cat "$SHOT_LOG" >&2
      exit 1
    }
    # The main window by its class: Qt keeps other windows of the same name that are never shown.
    [[ -n $window ]] || window=$(xwininfo -root -tree 2>/dev/null |
      grep -m1 -F "\"Quillmere\": (\"quillmere\"" | awk "{print \$1}")
    if [[ -n $window ]]; then
      # A grab without metadata, so that two grabs of the same pixels are the same bytes.
      import -window "$window" "ppm:$SHOT_WORK/now.ppm" 2>/dev/null || true
      if [[ ! -s $SHOT_WORK/now.ppm ]]; then
        problem="the window could not be grabbed"
        window=
      elif ! cmp -s "$SHOT_WORK/now.ppm" "$SHOT_WORK/before.ppm"; then
        problem="the window kept changing"
      elif problem=$("$SHOT_SELF" --check "$SHOT_WORK/now.ppm" 2>&1); then
        convert "$SHOT_WORK/now.ppm" "$SHOT_OUTPUT"
        echo "screenshot $SHOT_OUTPUT looks like the window"
        exit 0
      fi
      [[ -s $SHOT_WORK/now.ppm ]] && mv "$SHOT_WORK/now.ppm" "$SHOT_WORK/before.ppm"
    fi
    sleep 0.2
  done
  [[ -s $SHOT_WORK/before.ppm ]] && convert "$SHOT_WORK/before.ppm" "$SHOT_OUTPUT"
  echo "after ${SHOT_DEADLINE}s: $problem" >&2
  exit 1
'
