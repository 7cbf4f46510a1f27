#!/usr/bin/env bash
# The categories as a screen reader on a desktop meets them: a session bus and the accessibility
# bus of at-spi2-core, org.a11y.Status ScreenReaderEnabled set to true over D-Bus as a screen
# reader sets it, the program started with nothing set for accessibility, and its tree read
# over the bus from another process. The category page must show its list box with the
# application's seven categories, the shown one selected.
#   screen_reader_test.sh PROGRAM
set -uo pipefail
here=$(dirname "$(realpath "$0")")
program=$(realpath "$1")
if [[ ${SCREEN_READER_INNER:-} != 1 ]]; then
  SCREEN_READER_INNER=1 exec "$here/../../scripts/on_display" 1280x800x24 \
    dbus-run-session -- "$0" "$@"
fi

unset QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
export QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --disable-logging"
[[ $(id -u) -eq 0 ]] && export QTWEBENGINE_DISABLE_SANDBOX=1

# The bus launcher starts on this call, as it does when a screen reader asks on a desktop.
gdbus call --session --timeout 20 --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled '<true>' \
  >/dev/null || { echo "could not turn the screen reader on over D-Bus" >&2; exit 1; }

"$program" >/dev/null 2>&1 &
started=$!
trap 'kill "$started" 2>/dev/null; wait "$started" 2>/dev/null' EXIT
read=$(/usr/bin/python3 "$here/read_categories.py" "$started" 60) || exit 1

expected="行銷業務 selected
行政管理
報告手冊
商業文書
傳真與備忘錄
名片標籤卡片
電子報"
if [[ $read != "$expected" ]]; then
  echo "the screen reader read these categories:" >&2
  echo "$read" >&2
  exit 1
fi
echo "a screen reader reads the seven categories, the first selected"
