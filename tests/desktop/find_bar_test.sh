#!/usr/bin/env bash
# The find bar as a user meets it on a desktop, with a screen reader on: the window given the
# keyboard as a window manager gives it, Ctrl+F and a query in Simplified characters typed
# through the X server, the results read over the accessibility bus from another process. 报价
# finds the sample collection's 報價單 and its place; Enter opens it through the desktop's opener
# (a stand-in early on PATH records what it is given); Esc hides the bar and the category shown
# before is back in the list.
#   find_bar_test.sh PROGRAM WORK_DIR
set -uo pipefail
here=$(dirname "$(realpath "$0")")
# A display of its own, and on it a session bus whose accessibility bus says a screen reader is
# on, as a screen reader sets it.
if [[ ${FIND_BAR_INNER:-} != 1 ]]; then
  FIND_BAR_INNER=1 DESKTOP_INNER=1 exec "$here/../../scripts/on_display" 1280x800x24 \
    dbus-run-session -- "$0" "$@"
fi
source "$here/desktop.sh" "$@"
gdbus call --session --timeout 20 --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled '<true>' \
  >/dev/null || { echo "could not turn the screen reader on over D-Bus" >&2; exit 1; }
unset QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY

# The sample collection placed beside the program; its one template named 報價單.
collection=$(dirname "$program")/Templates
template=$collection/Word/商業文書/報價單.dot
[[ -f $template ]] || { echo "no sample $template" >&2; exit 1; }

# The desktop: every kind of file has an application, and an opener that records its argument.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho office.desktop\n' >"$work/bin/xdg-mime"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-mime" "$work/bin/xdg-open"
export PATH=$work/bin:$PATH
opened() { [[ -s $work/opened ]]; }

# The query's characters on keys of their own, set before the program starts, so that it reads
# them with the rest of the layout and no change of layout races the keys typed.
/usr/bin/python3 "$here/map_keys.py" 报价 || exit 1

# The program in Traditional Chinese, as its users have it (Qt reads the variable itself).
{ export LANG=zh_TW.UTF-8; } 2>/dev/null
unset LC_ALL LC_MESSAGES LANGUAGE
start_program "$collection"
wait_for 60 main_window >/dev/null || { echo "no window appeared" >&2; exit 1; }
main=$(main_window)
xdotool windowfocus --sync "$main"
read_list() { /usr/bin/python3 "$here/read_list.py" "$program_pid" "$@"; }

category=$(read_list 60 範本) || { echo "the first category was never listed" >&2; exit 1; }
[[ $category == *報價單* ]] && { echo "報價單 is in the first category: it proves nothing" >&2; exit 1; }

# The bottom of the list, where the bar shows: the bar's field is a part of the list that the
# list's accessible children (its items) leave out, so it is seen on the screen.
bar=500x26+186+432
bar_before=$(grab "$bar" | md5sum)
bar_is() { [[ $(grab "$bar" | md5sum) == "$1" ]]; }
bar_shown() { ! bar_is "$bar_before"; }

xdotool key ctrl+f
wait_for 20 bar_shown || { echo "Ctrl+F showed no find bar" >&2; exit 1; }
xdotool key U62A5 U4EF7
# The one result, its file's name and its place in its description.
read_list 30 搜尋結果 --expect <<<"報價單 | 報價單.dot | Word › 商業文書" >/dev/null ||
  fail "报价 did not find 報價單 in Word › 商業文書 alone"

xdotool key Return
if wait_for 20 opened; then
  [[ $(cat "$work/opened") == "$template" ]] ||
    fail "Enter opened \"$(cat "$work/opened")\", not \"$template\""
else
  fail "Enter on the only result opened nothing"
fi

xdotool key Escape
read_list 20 範本 --expect <<<"$category" >/dev/null ||
  fail "Esc did not bring back the category shown before"
wait_for 10 bar_is "$bar_before" || fail "the find bar is still shown after Esc"

((failures == 0)) && echo "报价 found 報價單 in its place, Enter opened it and Esc gave the category back"
exit $((failures > 0))
