#!/usr/bin/env bash
# Closing the program while it reads from an office's file server that answers slowly: while its
# thumbnails are being read (a second a round trip, reads running and reads queued), and while the
# first listing of the collection is still under way (a server that hardly answers, two seconds a
# round trip). Each time the program ends within a second of its window going, waiting on none of
# its reads.
#   close_on_share_test.sh PROGRAM WORK_DIR
set -uo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/desktop.sh" "$@"
source "$here/../share/slowshare.sh"
slowshare_usable || exit 77

# One category of templates that carry thumbnails, more than the window shows, on the share.
collection=$work/collection
mkdir -p "$collection/Word/行銷業務"
sample=$(dirname "$program")/Templates/Word/傳真與備忘錄/會議通知.ott
[[ -f $sample ]] || { echo "no sample template at $sample" >&2; exit 1; }
for i in $(seq -w 1 40); do cp "$sample" "$collection/Word/行銷業務/範本$i.ott"; done
slowshare_mount "$collection" "$work/share" 1000 "$work/share.log" || exit 1

start_program "$work/share"
wait_for 120 main_window >/dev/null || { echo "no window appeared" >&2; exit 1; }
main=$(main_window)
# The templates listed, their thumbnails asked for: the share has been asked to open a package.
wait_for 120 listed_other_than none || { echo "the templates were never listed" >&2; exit 1; }
wait_for 60 grep -q "open.*\.ott" "$work/share.log" ||
  { echo "no thumbnail was ever read from the share" >&2; exit 1; }

gone() { [[ ! -e /proc/$1 ]] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }
# Destroys the window as a window manager's close does, and times the program's end.
close_and_time() {
  local main=$1 what=$2 destroyed took
  python3 "$here/destroy_window.py" "$main"
  destroyed=${EPOCHREALTIME//[.,]/}
  until gone "$program_pid"; do
    if (((${EPOCHREALTIME//[.,]/} - destroyed) > 10000000)); then
      fail "the program still runs 10 s after its window went, $what"
      kill -9 "$program_pid" 2>/dev/null
      return
    fi
    sleep 0.02
  done
  took=$(((${EPOCHREALTIME//[.,]/} - destroyed) / 1000))
  if ((took <= 1000)); then
    echo "the program ended $took ms after its window went, $what"
  else
    fail "the program took $took ms to end after its window went, $what; not 1 s at most"
  fi
}
close_and_time "$main" "reads on the share unfinished"

# The first listing under way: the window is up, and the share has been asked for the way to the
# category's folder, which takes a round trip for each folder on it and then the listing's own.
slowshare_mount "$collection" "$work/stuck" 2000 "$work/stuck.log" || exit 1
start_program "$work/stuck"
wait_for 60 main_window >/dev/null || { echo "no window appeared on the stuck share" >&2; exit 1; }
main=$(main_window)
wait_for 60 grep -q " /Word" "$work/stuck.log" ||
  { echo "the share was never asked for the application's folder" >&2; exit 1; }
close_and_time "$main" "its first listing unanswered"
exit $((failures > 0))
