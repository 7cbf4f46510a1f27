#!/usr/bin/env bash
# The program writes nothing and leaves nothing running. It runs on a virtual display under
# strace, with a read-only HOME outside /tmp but for its cache folder (~/.cache, where the
# graphics stack keeps its compiled shaders) and without a session bus; the trace must hold no
# file opened or changed for writing outside /tmp, /dev/shm and that cache folder (device and
# kernel files aside), and once the program is ended every process it started must be gone.
#   no_writes_test.sh PROGRAM WORK_DIR
set -euo pipefail
program=$(realpath "$1")
work=$2
rm -rf "$work"
mkdir -p "$work/home/.cache" "$work/cache"
log=$work/trace

# A read-only HOME: a read-only bind mount where we may mount (root, in a mount namespace of
# its own), else a folder without write permission.
if [[ ${NO_WRITES_INNER:-} != 1 && $(id -u) -eq 0 ]] && unshare -m true 2>/dev/null; then
  NO_WRITES_INNER=1 exec unshare -m "$0" "$@"
fi
if [[ ${NO_WRITES_INNER:-} == 1 ]]; then
  mount --bind "$work/home" "$work/home"
  mount -o remount,bind,ro "$work/home"
  mount --bind "$work/cache" "$work/home/.cache"
else
  chmod a-w "$work/home"
fi
if touch "$work/home/probe" 2>/dev/null; then
  echo "could not make HOME read-only" >&2
  exit 1
fi

[[ $(id -u) -eq 0 ]] && export QTWEBENGINE_DISABLE_SANDBOX=1
export HOME=$work/home
# The cache folder named, as a desktop session names it: without it, Mesa would find the home
# folder in the password database rather than in $HOME.
export XDG_CACHE_HOME=$HOME/.cache
unset DBUS_SESSION_BUS_ADDRESS XDG_CONFIG_HOME XDG_DATA_HOME MESA_SHADER_CACHE_DIR
# The program's process id, kept in /tmp so that writing it is not counted.
TRACE_PID=$(mktemp)
trap 'rm -f "$TRACE_PID"' EXIT
export TRACE_PROGRAM=$program TRACE_LOG=$log TRACE_PID
"$(dirname "$0")/../../scripts/on_display" 1280x900x24 bash -c '
  cd /
  strace -f -qq -e trace=%file,%process -o "$TRACE_LOG" \
    sh -c '"'"'echo $$ >"$0"; exec "$1"'"'"' "$TRACE_PID" "$TRACE_PROGRAM" >/dev/null 2>&1 &
  tracer=$!
  for _ in $(seq 300); do xwininfo -name Quillmere >/dev/null 2>&1 && break; sleep 0.1; done
  xwininfo -name Quillmere >/dev/null 2>&1 || { echo "no window appeared" >&2; exit 1; }
  # The first category shown, its previews read to be drawn, comes after the browser has
  # started and loaded the page: what starting writes has been written by then. What must not
  # happen is a write, so a second more is watched for one that comes late (an absence, which
  # only a wait can show).
  for _ in $(seq 300); do grep -q "DOT\.BMP\", O_RDONLY" "$TRACE_LOG" && break; sleep 0.1; done
  grep -q "DOT\.BMP\", O_RDONLY" "$TRACE_LOG" ||
    { echo "the first category'"'"'s previews were never read" >&2; kill "$(cat "$TRACE_PID")"; exit 1; }
  sleep 1
  # End the program as a session ending would; its helpers must follow it.
  kill -TERM "$(cat "$TRACE_PID")"
  for _ in $(seq 150); do kill -0 "$tracer" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$tracer" 2>/dev/null; then
    echo "processes of the program still run 15 s after it ended:" >&2
    ps -eo pid,ppid,args | grep -v grep | grep -E "QtWebEngine|dbus|quillmere" >&2 || true
    kill "$tracer"
    exit 1
  fi
'

# Every call that opens a file for writing or changes the file system, with its path.
writes=$(grep -E '^[0-9]+ +((open|openat|open_tree)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC)|(creat|mkdir|mkdirat|rmdir|unlink|unlinkat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|truncate|chmod|fchmodat|chown|fchownat|utimensat|mknod|mknodat)\()' "$log" |
  grep -oE '"[^"]*"' | tr -d '"' | sort -u || true)
bad=$(grep -vE '^(/tmp/|/dev/|/proc/|/sys/)' <<<"$writes" | grep -v '^$' |
  awk -v cache="$XDG_CACHE_HOME" '$0 != cache && index($0, cache "/") != 1' || true)
if [[ -n $bad ]]; then
  echo "written outside /tmp, /dev/shm and the cache folder:" >&2
  echo "$bad" >&2
  exit 1
fi
grep -q 'execve(".*QtWebEngineProcess' "$log" || { echo "the trace holds no browser process" >&2; exit 1; }
if grep -E 'execve\("[^"]*dbus-(launch|daemon)' "$log"; then
  echo "the program started a session bus" >&2
  exit 1
fi
echo "nothing written outside /tmp, /dev/shm and the cache folder; $(grep -c 'execve(' "$log") programs started, none left running"
