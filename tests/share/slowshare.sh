# A folder served through the slow file server (bench/slowshare) for a test: every round trip
# to it a fixed delay late, as an office's share over a VPN. Source it, then:
#
#   slowshare_usable || exit 77             # says why where FUSE cannot be used here
#   slowshare_mount SOURCE MOUNTPOINT MS [LOG]
#   ...the test reads MOUNTPOINT...
#   slowshare_unmount MOUNTPOINT            # or leave it: it is unmounted when the test ends
#
# The server is $SLOWSHARE (default: build/bin/slowshare of this tree). A mount outlives no test:
# a watcher unmounts it once the shell that sourced this file is gone, however it ended (an EXIT
# trap set later by the test, as desktop.sh's start_program sets one, does not undo that).

SLOWSHARE=${SLOWSHARE:-$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../build/bin/slowshare}
declare -A slowshare_pids=()

# Whether a share can be mounted here; where not, says why on standard error.
slowshare_usable() {
  if [[ ! -x $SLOWSHARE ]]; then
    echo "slowshare is not built ($SLOWSHARE): libfuse3 (libfuse3-dev) was not found" >&2
    return 1
  fi
  if [[ ! -c /dev/fuse ]]; then
    echo "/dev/fuse is missing: this machine (or container) gives no FUSE" >&2
    return 1
  fi
  if [[ ! -r /dev/fuse || ! -w /dev/fuse ]]; then
    echo "/dev/fuse is there but not open to $(id -un)" >&2
    return 1
  fi
  if [[ $(id -u) -ne 0 ]] && ! command -v fusermount3 >/dev/null; then
    echo "fusermount3 (Debian: fuse3) is missing, which mounts for a user who is not root" >&2
    return 1
  fi
}

slowshare_mounted() { grep -qF " $(realpath "$1") " /proc/self/mountinfo 2>/dev/null; }

# Serves SOURCE read-only at MOUNTPOINT (made where missing), each round trip MS milliseconds
# late; LOG, where given, gets a line for each round trip. Returns once the share answers.
slowshare_mount() {
  local source=$1 mountpoint=$2 ms=$3 log=${4:-} owner=$$ pid
  mkdir -p "$mountpoint"
  local arguments=(--delay-ms "$ms" -f)
  [[ -n $log ]] && arguments+=(--log "$log")
  # Its output goes nowhere that the test's reader waits on (ctest waits for its pipe to close).
  "$SLOWSHARE" "${arguments[@]}" "$source" "$mountpoint" </dev/null >/dev/null 2>&1 &
  pid=$!
  local tries=0
  until slowshare_mounted "$mountpoint"; do
    if ! kill -0 "$pid" 2>/dev/null || ((++tries > 200)); then
      echo "slowshare did not mount $source at $mountpoint" >&2
      kill "$pid" 2>/dev/null
      return 1
    fi
    sleep 0.05
  done
  slowshare_pids[$mountpoint]=$pid
  (
    trap '' INT TERM HUP
    while kill -0 "$owner" 2>/dev/null && kill -0 "$pid" 2>/dev/null; do sleep 0.2; done
    kill -0 "$pid" 2>/dev/null && slowshare_release "$mountpoint"
  ) </dev/null >/dev/null 2>&1 &
}

# Unmounts, as a person would; where something still holds a file open there, detaches it.
slowshare_release() {
  local unmount=(fusermount3 -u) lazy=(fusermount3 -uz)
  command -v fusermount3 >/dev/null || { unmount=(umount); lazy=(umount -l); }
  local _
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    "${unmount[@]}" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  "${lazy[@]}" "$1"
}

# Unmounts MOUNTPOINT and waits for its server to end.
slowshare_unmount() {
  local mountpoint=$1 pid=${slowshare_pids[$1]:-}
  slowshare_release "$mountpoint" || return 1
  [[ -n $pid ]] && wait "$pid" 2>/dev/null
  unset "slowshare_pids[$mountpoint]"
  return 0
}
