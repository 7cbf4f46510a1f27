#!/usr/bin/env bash
# The program's command line, as a person uses it: --help, --version, a collection chosen by
# argument or by QUILLMERE_TEMPLATES (the program must read that folder and not its own), a
# missing or non-folder collection (reported with its path, the program keeps running), and root
# without the sandbox switch (told what to do instead of the browser's own line).
#   command_line_test.sh PROGRAM WORK_DIR
set -uo pipefail
program=$(realpath "$1")
work=$2
rm -rf "$work" && mkdir -p "$work"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A small collection of our own, away from the program's.
collection=$work/辦公室範本
mkdir -p "$collection/Word/行銷業務" "$collection/Excel/行銷業務"
echo dot >"$collection/Word/行銷業務/報價單.dot"
echo plain >"$work/a-file"

export QT_QPA_PLATFORM=offscreen QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --disable-logging"
unset QUILLMERE_TEMPLATES

out=$("$program" --help) || fail "--help exits with $?"
grep -q FOLDER <<<"$out" && grep -q QUILLMERE_TEMPLATES <<<"$out" || fail "--help: $out"
out=$("$program" --version) || fail "--version exits with $?"
[[ $out =~ ^Quillmere\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version: $out"
"$program" "$collection" "$work" 2>/dev/null
[[ $? -eq 2 ]] || fail "two folders are not refused"

# A path as strace prints it: bytes outside printable ASCII as octal escapes.
traced() {
  local LC_ALL=C text=$1 out='' i c
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    if [[ $c == [\ -~] ]]; then out+=$c; else out+=$(printf '\\%03o' "'$c"); fi
  done
  printf '%s' "$out"
}

# Runs the program (the command after `$1` and `$2`) under strace, until the folder `$1` shows
# in the trace or in a message, or 15 s have passed; then, after `$2` seconds more, ends it.
# Leaves its messages in $work/err, the files it opened in $work/trace, and whether it was
# still running in $alive.
run() {
  local folder=$1 settle=$2 until
  until=$(traced "$1")
  shift 2
  rm -f "$work/trace" "$work/err" "$work/pid"
  (cd "$work" && QTWEBENGINE_DISABLE_SANDBOX=1 strace -f -qq -e trace=openat -o "$work/trace" \
    sh -c 'echo $$ >"$0"; exec "$@"' "$work/pid" "$@" >/dev/null 2>"$work/err") 2>/dev/null &
  local tracer=$!
  for _ in $(seq 150); do
    grep -qF "\"$until\"" "$work/trace" 2>/dev/null && break
    grep -qF "$folder" "$work/err" 2>/dev/null && break
    kill -0 "$tracer" 2>/dev/null || break
    sleep 0.1
  done
  sleep "$settle"
  alive=0
  if [[ -s $work/pid ]] && kill -0 "$(cat "$work/pid")" 2>/dev/null; then
    alive=1
    kill -TERM "$(cat "$work/pid")"
  fi
  wait "$tracer" 2>/dev/null
}
opened() { grep -qF "\"$(traced "$1")\"" "$work/trace"; }
own=$(dirname "$program")/Templates/Word/行銷業務

# A folder is read once the page has loaded, where the program's own collection would have been
# read instead: seeing it read is the whole answer, with nothing more to wait for.
run "$collection/Word/行銷業務" 0 "$program" "$collection"
opened "$collection/Word/行銷業務" || fail "the folder given as argument was not read"
opened "$own" && fail "the program's own collection was read although a folder was given"

run "$collection/Word/行銷業務" 0 env QUILLMERE_TEMPLATES="$collection" "$program"
opened "$collection/Word/行銷業務" || fail "the folder in QUILLMERE_TEMPLATES was not read"

# A relative folder is taken from where the program is started; an argument wins over the
# variable.
run "$collection/Word/行銷業務" 0 env QUILLMERE_TEMPLATES=/nowhere "$program" "$(basename "$collection")"
opened "$collection/Word/行銷業務" || fail "a relative argument did not win over the variable"
[[ -s $work/err ]] && grep -q nowhere "$work/err" && fail "the variable was reported: $(cat "$work/err")"

# Having reported a folder, the program must go on running: an absence of an exit, which only
# a wait can show.
run "/no/such/collection" 1 "$program" /no/such/collection
grep -qF '"/no/such/collection" does not exist' "$work/err" || fail "missing folder: $(cat "$work/err")"
((alive)) || fail "the program ended after reporting a missing folder"

run "$work/a-file" 1 "$program" "$work/a-file"
grep -qF "\"$work/a-file\" is not a folder" "$work/err" || fail "not a folder: $(cat "$work/err")"
((alive)) || fail "the program ended after reporting a file given as folder"

if [[ $(id -u) -eq 0 ]]; then
  env -u QTWEBENGINE_DISABLE_SANDBOX "$program" >/dev/null 2>"$work/err"
  status=$?
  [[ $status -eq 1 ]] || fail "root without the sandbox switch exits with $status"
  grep -q "ordinary user" "$work/err" && grep -q "QTWEBENGINE_DISABLE_SANDBOX=1" "$work/err" ||
    fail "root is not told what to do: $(cat "$work/err")"
  grep -qi "no-sandbox" "$work/err" && fail "the browser's own line was shown: $(cat "$work/err")"
fi

((failures == 0)) && echo "command line: all cases pass"
exit $((failures > 0))
