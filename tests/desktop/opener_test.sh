#!/usr/bin/env bash
# A click on a template reaches the desktop's opener, as the desktop itself would decide. The
# desktop is the test's own, read by the real xdg-mime: its office suite lists Word documents
# but not Word templates, so only the kind a Word template is a sort of finds it. A stand-in
# xdg-open early on PATH records each call's argument and the environment it was started with.
# One click opens the template once and brings no message box; a double click opens it once;
# two clicks far apart open it twice; the opener gets exactly the environment the program was
# started with.
#   opener_test.sh PROGRAM WORK_DIR
set -uo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/desktop.sh" "$@"

# A collection of one Word template, in the category shown first.
collection=$work/collection
template=$collection/Word/行銷業務/報價單.dot
mkdir -p "$(dirname "$template")"
echo dot >"$template"

# The desktop: an office suite for Word, Excel and PowerPoint documents, and none of the
# machine's own applications or associations (they live under folders no longer named here),
# but the machine's database of kinds of file, which the program finds by the same variable.
mkdir -p "$work/data/applications" "$work/data-dirs" "$work/config" "$work/config-dirs"
ln -s /usr/share/mime "$work/data-dirs/mime"
[[ -e $work/data-dirs/mime/mime.cache ]] || { echo "no database of kinds of file" >&2; exit 1; }
cat >"$work/data/applications/office.desktop" <<'EOF'
[Desktop Entry]
Type=Application
Name=Office
Exec=office %U
MimeType=application/msword;application/vnd.openxmlformats-officedocument.wordprocessingml.document;application/vnd.ms-excel;application/vnd.ms-powerpoint;
EOF
export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/data-dirs
export XDG_CONFIG_HOME=$work/config XDG_CONFIG_DIRS=$work/config-dirs
# With no desktop named, xdg-mime reads the folders above itself rather than asking a desktop's
# own tool.
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION \
  KDE_SESSION_VERSION GNOME_DESKTOP_SESSION_ID MATE_DESKTOP_SESSION_ID LXQT_SESSION_CONFIG \
  DESKTOP XDG_MENU_PREFIX
# The desktop is as described, or the test would show nothing.
[[ -z $(xdg-mime query default application/msword-template) &&
  $(xdg-mime query default application/msword) == office.desktop ]] ||
  { echo "xdg-mime does not see the test's desktop" >&2; exit 1; }

# The opener records what /proc shows of its environment: what it was started with, before its
# own shell adds anything.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\\n' "\$1" >>"$work/opened"
cat /proc/\$\$/environ >"$work/opened.\$\$.env"
EOF
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH
opened() { cat "$work/opened" 2>/dev/null | wc -l; }
opened_at_least() { (($(opened) >= $1)); }

start_program "$collection"
wait_for 60 main_window >/dev/null || { echo "no window appeared" >&2; exit 1; }
# What the program was started with: this shell's environment as bash gives it to a command run
# in the background (`_` the command's path, SHLVL one lower).
cat "/proc/$program_pid/environ" >"$work/started.env"
main=$(main_window)
xdotool windowfocus --sync "$main"
wait_for 60 listed_other_than none || { echo "the Word template was never listed" >&2; exit 1; }

# Clicks the template as $2 ($1 the xdotool click), and expects the opener to have been
# started $3 more times with the template, and no message box.
click_expecting() {
  local click=$1 what=$2 expected=$(($(opened) + $3))
  xdotool mousemove --window "$main" "$item_x" "$item_y"
  eval "xdotool $click"
  # A second opening or a box would come within moments; watch for two seconds more.
  wait_for 10 opened_at_least "$expected"
  sleep 2
  has_box && fail "$what: a message box came"
  (($(opened) == expected)) ||
    fail "$what: the opener was started $(($(opened) - expected + $3)) times, not $3"
  for box in $(boxes); do xdotool windowfocus --sync "$box" key Escape; done
  xdotool windowfocus --sync "$main"
}

click_expecting "click 1" "one click" 1
click_expecting "click --repeat 2 --delay 80 1" "a double click" 1
click_expecting "click 1 sleep 1.5 click 1" "two clicks 1.5 s apart" 2

while read -r target; do
  [[ $target == "$template" ]] || fail "the opener was given \"$target\", not \"$template\""
done <"$work/opened"

# Every difference between the environment the program was started with and each the opener got.
# (The shell between them, dash, exports PWD if it had none or another folder than the one it runs
# in; bash started the program with the right one.)
for recorded in "$work"/opened.*.env; do
  [[ -e $recorded ]] || break
  differences=$(comm -3 -z <(sort -z "$work/started.env") <(sort -z "$recorded") |
    tr '\0' '\n' | sed -e 's/^\t/  the opener also got: /' -e 't' -e 's/^/  the opener lacked: /')
  [[ -z $differences ]] ||
    fail "the environment of opener ${recorded##*/} is not the program's:"$'\n'"$differences"
done

((failures == 0)) && echo "each click opened the Word template once, in the user's environment"
exit $((failures > 0))
