#!/usr/bin/env bash
# A category page whose renderer ends comes back by itself. The renderer of the running program
# is killed at a few moments (the program idle, in the middle of a switch of application, while
# the page is being loaded again), and each time the pane must show its categories again, for
# the application then active and with the category the user chose marked, without a message
# box, and the keyboard stays where it was.
#   renderer_test.sh PROGRAM WORK_DIR
set -uo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/desktop.sh" "$@"

# The category pane below its first category (whose cell may show the focus ring): the page's
# colour and the application's other categories, or a blank pane while no renderer shows it.
pane() { grab 170x290+5+160 | md5sum; }
# The pane shows something else than $1, and the same twice in a row a moment apart.
settled_other_than() {
  local first
  first=$(pane)
  [[ $first != "$1" ]] || return 1
  sleep 0.3
  [[ $(pane) == "$first" ]]
}
shows() { [[ $(pane) == "$1" ]]; }
# The pane shows the page, settled: text on it (more than one colour), the same a moment apart.
# The page may be on the screen by the time the window is found, so no blank is waited out.
settled_page() {
  local first
  [[ $(grab 170x290+5+160 | convert ppm:- -format %k info: 2>/dev/null) -gt 1 ]] || return 1
  first=$(pane)
  sleep 0.3
  [[ $(pane) == "$first" ]]
}
# A renderer other than $1 runs.
new_renderer() {
  local now
  now=$(renderers | head -1)
  [[ -n $now && $now != "$1" ]]
}
kill_renderer() {
  local pid
  pid=$(renderers | head -1)
  [[ -n $pid ]] || { fail "$1: no renderer to kill"; return 1; }
  kill -KILL "$pid"
  killed=$pid
}

start_program
wait_for 60 main_window >/dev/null || { echo "no window appeared" >&2; exit 1; }
main=$(main_window)
xdotool windowfocus --sync "$main" >/dev/null
wait_for 60 settled_page || { echo "the page was never shown" >&2; exit 1; }
word=$(pane)
# Alt+2 shows Excel, and Alt+1 Word again, wherever the focus is.
xdotool key alt+2
wait_for 30 settled_other_than "$word" || { echo "Excel was never shown" >&2; exit 1; }
excel=$(pane)
xdotool key alt+1
wait_for 30 shows "$word" || { echo "Word was not shown again" >&2; exit 1; }

# Idle.
if kill_renderer idle; then
  wait_for 30 new_renderer "$killed" || fail "idle: no renderer started again"
  wait_for 30 shows "$word" || fail "idle: the pane did not come back"
  has_box && fail "idle: a message box came"
  # The keyboard stays where it was, on the strip: Right shows Excel, Left Word again.
  xdotool key Right
  wait_for 30 shows "$excel" || fail "idle: the keyboard left the strip"
  xdotool key Left
  wait_for 30 shows "$word" || fail "idle: Left did not show Word again"
fi

# In the middle of a switch of application: the page gone while the display runs.
xdotool key Right
if kill_renderer "tab switch"; then
  wait_for 30 new_renderer "$killed" || fail "tab switch: no renderer started again"
  wait_for 30 shows "$excel" || fail "tab switch: the pane did not come back with Excel"
  has_box && fail "tab switch: a message box came"
fi

# While the page loads again: the new renderer killed as soon as it runs.
if kill_renderer reload; then
  wait_for 30 new_renderer "$killed" && kill_renderer "reload, again"
  wait_for 30 new_renderer "$killed" || fail "reload: no renderer started again"
  wait_for 30 shows "$excel" || fail "reload: the pane did not come back"
  has_box && fail "reload: a message box came"
  xdotool key Left
  wait_for 30 shows "$word" || fail "reload: the keyboard left the strip"
fi

# A category chosen with the mouse: the page that comes back shows it, marked, not Word's first.
# The pointer and the keyboard are then taken off the pane (to an empty place of the list), so
# that neither a hovered cell nor the focus ring tells the pages apart.
xdotool mousemove --window "$main" 70 210 click 1
wait_for 30 settled_other_than "$word" || fail "chosen: the click on a category was not shown"
xdotool mousemove --window "$main" 600 380 click 1
sleep 0.5
chosen=$(pane)
if kill_renderer chosen; then
  wait_for 30 new_renderer "$killed" || fail "chosen: no renderer started again"
  wait_for 30 shows "$chosen" || fail "chosen: the page came back without the category chosen"
  has_box && fail "chosen: a message box came"
fi

((failures == 0)) && echo "the pane came back each time, without a message box"
exit $((failures > 0))
