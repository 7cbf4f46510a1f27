# What the tests of the program on a desktop share: a display of their own, starting the
# program, finding its windows, grabbing what it shows, and its renderer. Every wait has a
# deadline. A test started as `TEST PROGRAM WORK_DIR` sources it with `source desktop.sh "$@"`:
# the test then runs again on a display of its own, with $program and an empty $work.
if [[ ${DESKTOP_INNER:-} != 1 ]]; then
  DESKTOP_INNER=1 exec "$(dirname "${BASH_SOURCE[0]}")/../../scripts/on_display" 1280x800x24 \
    "$0" "$@"
fi
program=$(realpath "$1")
work=$2
rm -rf "$work" && mkdir -p "$work"

[[ $(id -u) -eq 0 ]] && export QTWEBENGINE_DISABLE_SANDBOX=1
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --disable-logging"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Starts the program with these arguments; its process is $program_pid, its output in
# $work/log. It is ended when the test ends.
start_program() {
  "$program" "$@" >"$work/log" 2>&1 &
  program_pid=$!
  trap 'kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null' EXIT
}

# Runs the command until it succeeds, every tenth of a second, for at most $1 seconds.
wait_for() {
  local seconds=$1 end
  shift
  end=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < end)) || return 1
    kill -0 "$program_pid" 2>/dev/null || { echo "the program ended:" >&2; cat "$work/log" >&2; return 1; }
    sleep 0.1
  done
}

# The main window, by its class (Qt keeps other windows of the same name that are never shown),
# once it is mapped: a window manager gives the keyboard only to a window on the screen.
main_window() {
  local window
  for window in $(xwininfo -root -tree 2>/dev/null |
    grep -F "\"Quillmere\": (\"quillmere\"" | awk '{print $1}'); do
    if xwininfo -id "$window" 2>/dev/null | grep -q "Map State: IsViewable"; then
      echo "$window"
      return 0
    fi
  done
  return 1
}

# The program's other top-level windows that are shown: its message boxes.
boxes() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    [[ $((window)) -eq $((main)) ]] && continue
    xwininfo -id "$window" 2>/dev/null | grep -q "Map State: IsViewable" && echo "$window"
  done
}
has_box() { [[ -n $(boxes) ]]; }
no_box() { [[ -z $(boxes) ]]; }

# The pixels of a part of the main window (WIDTHxHEIGHT+X+Y), as bytes that are the same for
# the same picture.
grab() { import -window "$main" -crop "$1" ppm:- 2>/dev/null; }

# The first item of the list: its picture, and a point on it.
item=70x95+215+105 item_x=250 item_y=150
# The item shows a picture (not the blank list), and a settled one that is not $1.
listed_other_than() {
  local first
  first=$(grab "$item" | md5sum)
  [[ $first != "$1" ]] || return 1
  [[ $(grab "$item" | convert - -format "%[fx:standard_deviation > 0.05]" info:) == 1 ]] ||
    return 1
  sleep 0.3
  [[ $(grab "$item" | md5sum) == "$first" ]]
}

# The program's process and those below it.
processes() {
  local all=" $program_pid " grew=1 pid ppid
  local table
  table=$(ps -eo pid=,ppid=)
  while ((grew)); do
    grew=0
    while read -r pid ppid; do
      [[ $all == *" $ppid "* && $all != *" $pid "* ]] && { all+="$pid "; grew=1; }
    done <<<"$table"
  done
  echo "$all"
}

# The processes below the program that are the browser's renderers.
renderers() {
  local pid
  for pid in $(processes); do
    tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | grep -q -- "--type=renderer" && echo "$pid"
  done
}
