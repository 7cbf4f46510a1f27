#!/usr/bin/env bash
# A window destroyed from outside ends the program, and the browser's processes with it, within
# seconds, rather than leaving them running unseen: its client killed (xkill, `xdotool
# windowkill`), and the window alone destroyed by another client.
#   window_destroyed_test.sh PROGRAM WORK_DIR
set -uo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/desktop.sh" "$@"

# A process that has ended (a child not yet waited for is a zombie).
gone() { [[ ! -e /proc/$1 ]] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }
all_gone() {
  local pid
  for pid in "$@"; do gone "$pid" || return 1; done
}

# Starts the program, destroys its window with the command given and waits for it to end.
ends_when() {
  start_program
  wait_for 60 main_window >/dev/null || { fail "$*: no window appeared"; return; }
  local main before end
  main=$(main_window)
  wait_for 60 [ -n "$(renderers)" ] || { fail "$*: the browser never started"; return; }
  before=$(processes)
  "$@" "$main"
  end=$((SECONDS + 10))
  until all_gone $before; do
    if ((SECONDS >= end)); then
      fail "$*: the program or its browser still runs 10 s after its window was destroyed:" \
        "$(for pid in $before; do gone "$pid" || tr '\0' ' ' <"/proc/$pid/cmdline" | cut -c1-80; done)"
      kill "$program_pid" 2>/dev/null
      break
    fi
    sleep 0.2
  done
  wait "$program_pid" 2>/dev/null
}

ends_when xdotool windowkill
ends_when python3 "$here/destroy_window.py"
((failures == 0)) && echo "the program ended with its window, both ways"
exit $((failures > 0))
