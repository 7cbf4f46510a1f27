#!/usr/bin/env bash
# The graphics stack keeps its compiled shaders in the user's cache folder, and how that folder
# is changes nothing the user sees: with a cache folder that can be written, the program fills
# it; with one that is missing, read-only or full, the window looks the same, the program
# says nothing of the cache, and it does not fail.
#   cache_folder_test.sh PROGRAM WORK_DIR
set -euo pipefail
program=$(realpath "$1")
work=$(realpath -m "$2")
shot=$(dirname "$0")/../gui/program_screenshot.sh

# Read-only and full folders are mounts where we may mount (root, which no file permission
# stops, in a mount namespace of its own); elsewhere a folder without write permission, and no
# full one.
if [[ ${CACHE_TEST_INNER:-} != 1 && $(id -u) -eq 0 ]] && unshare -m true 2>/dev/null; then
  CACHE_TEST_INNER=1 exec unshare -m "$0" "$@"
fi
rm -rf "$work"
mkdir -p "$work/writable" "$work/readonly" "$work/full"
cases=(writable missing readonly)
if [[ ${CACHE_TEST_INNER:-} == 1 ]]; then
  mount --bind "$work/readonly" "$work/readonly"
  mount -o remount,bind,ro "$work/readonly"
  mount -t tmpfs -o size=256k tmpfs "$work/full"
  dd if=/dev/zero of="$work/full/filler" bs=4k 2>/dev/null || true
  cases+=(full)
else
  chmod a-w "$work/readonly"
fi
if touch "$work/readonly/probe" 2>/dev/null; then
  echo "could not make the read-only cache folder" >&2
  exit 1
fi

# The collection the program shows, the same in every case, and no session bus to differ.
unset DBUS_SESSION_BUS_ADDRESS MESA_SHADER_CACHE_DIR MESA_GLSL_CACHE_DIR MESA_SHADER_CACHE_DISABLE
failed=0
for case in "${cases[@]}"; do
  folder=$work/$case
  [[ $case == missing ]] && folder=$work/missing/cache
  if ! XDG_CACHE_HOME=$folder SHOT_LOG=$work/$case.log "$shot" "$program" "$work/$case.png" \
    >/dev/null; then
    echo "$case cache folder: the window never looked right" >&2
    failed=1
    continue
  fi
  # Whatever else the libraries underneath print, nothing about a cache.
  if grep -i "cache" "$work/$case.log" >&2; then
    echo "$case cache folder: the program printed the lines above" >&2
    failed=1
  fi
  if [[ $case == writable ]]; then
    if [[ -z $(find "$folder" -type f -size +0 | head -1) ]]; then
      echo "nothing was kept in a cache folder that can be written" >&2
      failed=1
    fi
  elif ! cmp -s <(convert "$work/writable.png" rgb:-) <(convert "$work/$case.png" rgb:-); then
    echo "$case cache folder: the window looks different from the one with a cache" >&2
    failed=1
  fi
done
((failed == 0)) && echo "the same window, and nothing printed, with a cache folder ${cases[*]}"
exit "$failed"
