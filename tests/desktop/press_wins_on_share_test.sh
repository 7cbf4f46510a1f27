#!/usr/bin/env bash
# The last action wins over a slow file server: Word's second category lives on a share that
# answers every round trip 600 ms late, the rest of the collection on the local disk. A click on
# that category, then a press on the Excel tab once the share has been asked for its folder,
# before its listing has answered: the press is answered before the listing could answer, the
# list ends with Excel's templates, and nothing of the superseded category ever comes on the
# screen, watched until well after its listing answered.
#   press_wins_on_share_test.sh PROGRAM WORK_DIR
set -uo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/desktop.sh" "$@"
source "$here/../share/slowshare.sh"
slowshare_usable || exit 77
delay=600

# A preview of one colour, 102 x 102, as a bitmap beside its template.
bitmap() { convert -size 102x102 "xc:$1" -type TrueColor "BMP3:$2"; }

collection=$work/collection
mkdir -p "$collection/Word/行銷業務" "$collection/Word/行政管理" "$collection/Excel/行銷業務" \
  "$work/slow"
# Three templates in the slow category, red; one in Excel's first, blue.
for name in 預算 報表 帳目; do
  echo dot >"$work/slow/$name.dot"
  bitmap '#ff0000' "$work/slow/${name}DOT.BMP"
done
echo xlt >"$collection/Excel/行銷業務/損益表.xlt"
bitmap '#0000ff' "$collection/Excel/行銷業務/損益表XLT.BMP"
slowshare_mount "$work/slow" "$collection/Word/行政管理" "$delay" "$work/share.log" || exit 1

start_program "$collection"
wait_for 120 main_window >/dev/null || { echo "no window appeared" >&2; exit 1; }
main=$(main_window)
/usr/bin/python3 "$here/press_during_listing.py" "$main" "$work/share.log" "$delay" ||
  fail "the press on the Excel tab did not win over the slow listing"
((failures == 0)) && echo "the press won: the Excel templates shown, the slow category's never"
exit $((failures > 0))
