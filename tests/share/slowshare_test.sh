#!/usr/bin/env bash
# The slow share answers with the folder's own bytes, a read through it waits at least its delay,
# and it unmounts cleanly. Exits 77 (skipped) where FUSE cannot be used.
#   slowshare_test.sh SLOWSHARE WORK_DIR
set -uo pipefail
SLOWSHARE=$1
work=$2
source "$(dirname "$(realpath "$0")")/slowshare.sh"
slowshare_usable || { echo "skipped: no FUSE here"; exit 77; }
rm -rf "$work" && mkdir -p "$work/source/報價" "$work/mount"
head -c 20000 /dev/urandom >"$work/source/報價/範本.dot"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

slowshare_mount "$work/source" "$work/mount" 50 "$work/log" || exit 1
start=$EPOCHREALTIME
cat "$work/mount/報價/範本.dot" >"$work/read" || fail "the file could not be read through the share"
elapsed=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%d", (b - a) * 1000 }')
cmp -s "$work/source/報價/範本.dot" "$work/read" || fail "the bytes read differ from the file's"
((elapsed >= 50)) || fail "the read took $elapsed ms, under the share's 50 ms"
echo "read through the share in $elapsed ms"
touch "$work/mount/new" 2>/dev/null && fail "the share took a new file: it is not read-only"

slowshare_unmount "$work/mount" || fail "the share did not unmount"
slowshare_mounted "$work/mount" && fail "the share is still mounted after unmounting"
((failures == 0)) && echo "the share read back the file's bytes, slowly, and unmounted"
exit $((failures > 0))
