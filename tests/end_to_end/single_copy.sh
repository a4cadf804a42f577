#!/usr/bin/env bash
# A second copy started while the first runs exits at once; a lock left by a copy
# that was killed does not keep the next one from starting.
set -u
program=$1
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime HOME=$runtime QT_QPA_PLATFORM=offscreen
trap 'kill -9 $first 2>/dev/null; rm -rf "$runtime"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$program" & first=$!
for _ in $(seq 50); do [ -e "$runtime/velmora-lotto-analyzer.lock" ] && break; sleep 0.1; done
[ -e "$runtime/velmora-lotto-analyzer.lock" ] || fail "the first copy took no lock"

timeout 10 "$program"; rc=$?
[ $rc -eq 0 ] || fail "the second copy did not exit at once (status $rc)"
kill -0 $first 2>/dev/null || fail "the first copy is gone"

kill -9 $first; wait $first 2>/dev/null
[ -e "$runtime/velmora-lotto-analyzer.lock" ] || fail "the killed copy's lock is missing"
"$program" & second=$!
sleep 2
kill -0 $second 2>/dev/null || fail "a stale lock kept the next copy from starting"
kill $second; wait $second 2>/dev/null
echo "single copy: ok"
