#!/usr/bin/env bash
# The Enter that closes a message box opens nothing. On a desktop with no application for the
# Word template (xdg-mime answers nothing) a click on it brings the "no application" box; Enter,
# pressed through the X server with the box given the keyboard as a window manager gives it,
# closes the box, and the template is not opened again. The same with a refused Internet
# shortcut. A stand-in xdg-mime and xdg-open early on PATH record every call.
#   enter_test.sh PROGRAM WORK_DIR
set -uo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/desktop.sh" "$@"
mkdir -p "$work/bin"

# A collection of one Word template and one shortcut to a local file.
collection=$work/collection
mkdir -p "$collection/Word/行銷業務" "$collection/The Web/Rivora 更新"
echo dot >"$collection/Word/行銷業務/報價單.dot"
printf '[InternetShortcut]\r\nURL=file:///etc/passwd\r\n' >"$collection/The Web/Rivora 更新/本機檔案.url"

# The desktop: nothing is associated with any kind of file, and an opener that opens nothing.
for name in xdg-mime xdg-open; do
  printf '#!/bin/sh\necho "$*" >>"%s/%s.calls"\n' "$work" "$name" >"$work/bin/$name"
  chmod +x "$work/bin/$name"
done
export PATH=$work/bin:$PATH
# Each opening asks first for the Word template's own kind (then for the kinds it is a sort of),
# or goes straight to the opener.
calls() {
  cat "$work/xdg-open.calls" <(grep -Fx "query default application/msword-template" \
    "$work/xdg-mime.calls") 2>/dev/null | wc -l
}

start_program "$collection"
wait_for 60 main_window >/dev/null || { echo "no window appeared" >&2; exit 1; }
main=$(main_window)
xdotool windowfocus --sync "$main"

closed() { ! boxes | grep -qx "$1"; }

# Clicks the first template, waits for the box, gives it the keyboard as a window manager
# would and presses Enter; the box must close and stay closed, and the desktop must have been
# asked $1 times for it.
click_and_close() {
  local expected=$(($(calls) + $1)) what=$2 box
  xdotool mousemove --window "$main" "$item_x" "$item_y" click 1
  wait_for 30 has_box || { fail "$what: no message box came"; return; }
  box=$(boxes | head -1)
  xdotool windowfocus --sync "$box"
  xdotool key Return
  wait_for 10 closed "$box" || { fail "$what: Enter did not close the box"; return; }
  # What must not happen is another opening: an absence, watched for two seconds.
  sleep 2
  has_box && fail "$what: the box came again after Enter closed it"
  [[ $(calls) -eq $expected ]] ||
    fail "$what: the desktop was asked $(($(calls) - expected + $1)) times, not $1"
  # Whatever came, close it with Escape (whose release opens nothing), and give the main window
  # the keyboard again.
  for box in $(boxes); do xdotool windowfocus --sync "$box" key Escape; done
  xdotool windowfocus --sync "$main"
}

wait_for 60 listed_other_than none || { echo "the Word template was never listed" >&2; exit 1; }
# Asked once, whether anything opens a Word template.
click_and_close 1 "a Word template without an application"

word=$(grab "$item" | md5sum)
xdotool key alt+5
wait_for 30 listed_other_than "$word" || { echo "the shortcut was never listed" >&2; exit 1; }
# A refused shortcut asks the desktop nothing.
click_and_close 0 "a refused Internet shortcut"

((failures == 0)) && echo "Enter closed each box and opened nothing"
exit $((failures > 0))
