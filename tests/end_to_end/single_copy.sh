#!/usr/bin/env bash
# One copy per data folder. A second copy started while the first runs exits at once,
# whatever runtime folder it has; nothing an earlier copy left (old lock files in any
# state, a copy that was killed) keeps the next one from starting; a copy that cannot
# have the lock starts, says so and saves nothing. The user's own cases run as
# another user, since root reads and writes anything.
set -u
source "$(dirname "$0")/held_lock.sh"
program=$1
tool=$2
work=$(mktemp -d)
chmod 755 "$work"
pids=()
trap 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen HOME=$work/home XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
data=$XDG_DATA_HOME/velmora-lotto-analyzer
mkdir -p "$HOME" "$data" && mkdir -m 700 "$XDG_RUNTIME_DIR"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid 65534 --regid 65534 --clear-groups)
  chown -R 65534:65534 "$HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
fi
fail() { echo "FAIL: $*"; exit 1; }
# The steps that enter the draw after the newest one, 3 12 17 25 31 40, and save it.
pick() { echo "click $((41 * (($1 - 1) / 7) + 59)) $((39 * (($1 - 1) % 7) + 158));"; }
new_draw="button 1006; button 1022; button 1020; $(pick 3) $(pick 12) $(pick 17) $(pick 25) $(pick 31) $(pick 40) button 1000"
locked() { held_lock "$data" "$@"; }
# Starts the program in the background and waits until it holds the lock.
start() {
  "$@" & pid=$!
  pids+=("$pid")
  for _ in $(seq 200); do
    locked "$pid" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
stop() { kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }

# A second copy exits at once with status 0: beside the first, with another
# runtime folder, with a read-only one, with none at all.
start "${as_user[@]}" "$program" || fail "the first copy took no lock"
first=$pid
mkdir -m 700 "$work/runtime2" && mkdir -m 500 "$work/runtime-ro"
[ ${#as_user[@]} -gt 0 ] && chown 65534:65534 "$work/runtime2" "$work/runtime-ro"
# Beside the first it raises the first copy's window and says nothing; where it cannot
# reach the first copy it says that one is running.
for runtime in "$XDG_RUNTIME_DIR" "$work/runtime2" "$work/runtime-ro" ""; do
  XDG_RUNTIME_DIR=$runtime timeout 10 "${as_user[@]}" "$program" 2>"$work/second.err"; rc=$?
  [ $rc -eq 0 ] || fail "a second copy with runtime folder '$runtime' did not exit at once (status $rc)"
  if [ "$runtime" = "$XDG_RUNTIME_DIR" ]; then
    [ -s "$work/second.err" ] && fail "a second copy that raised the first said: $(cat "$work/second.err")"
  else
    grep -q "a copy is already running on $data" "$work/second.err" \
      || fail "a second copy with runtime folder '$runtime' did not say a copy runs: $(cat "$work/second.err")"
  fi
done
# The scriptable form of the program refuses to run beside it, and saves nothing.
timeout 10 "${as_user[@]}" "$tool" --user-data -e "$new_draw" > "$work/second.out" 2>&1; rc=$?
[ $rc -eq 3 ] || fail "the screenshot tool ran beside the program (status $rc): $(cat "$work/second.out")"
[ -e "$data/draws.txt" ] && fail "the second copy saved"
kill -0 "$first" 2>/dev/null || fail "the first copy is gone"

# A killed copy holds nothing: the next one starts.
stop
start "${as_user[@]}" "$program" || fail "a killed copy kept the next one from starting"
stop

# Four copies started at once: one of them runs.
for race in 1 2 3; do
  racers=()
  for _ in 1 2 3 4; do "${as_user[@]}" "$program" & racers+=($!); pids+=($!); done
  alive=4
  for _ in $(seq 200); do
    alive=0
    for p in "${racers[@]}"; do kill -0 "$p" 2>/dev/null && [ "$(ps -o stat= -p "$p")" != Z ] && alive=$((alive + 1)); done
    [ $alive -le 1 ] && break
    sleep 0.05
  done
  [ $alive -eq 1 ] || fail "race $race: $alive copies of four run"
  locked || fail "race $race: the running copy holds no lock"
  for p in "${racers[@]}"; do kill -9 "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
done

# Lock files in every state, where earlier versions kept them and beside the
# history: none of them keeps a copy from starting.
owner=$(id -u); [ ${#as_user[@]} -gt 0 ] && owner=65534
for place in "$XDG_RUNTIME_DIR/velmora-lotto-analyzer.lock" "$data/draws.lock"; do
  for fault in empty garbage pid-0 other-host mode-000 mode-400 mode-200 other-user folder; do
    rm -rf "$place"
    case $fault in
      empty) : > "$place" ;;
      garbage) printf 'garbage\000\377\n' > "$place" ;;
      pid-0) printf '0\nvelmora-lotto-analyzer\n%s\n' "$(hostname)" > "$place" ;;
      other-host) printf '12345\nvelmora-lotto-analyzer\nanother-host\n' > "$place" ;;
      mode-*) printf '12345\nvelmora-lotto-analyzer\n%s\n' "$(hostname)" > "$place"; chmod "${fault#mode-}" "$place" ;;
      other-user) [ "$owner" -eq 0 ] && continue; printf '1\n' > "$place"; chmod 600 "$place" ;;
      folder) mkdir "$place" ;;
    esac
    [ "$fault" != other-user ] && chown -h "$owner" "$place"
    start "${as_user[@]}" "$program" || fail "a lock file ($fault) at $place kept the program from starting"
    stop
  done
  rm -rf "$place"
done

# A data folder the user cannot list cannot be locked: the program starts, says
# so, and saves nothing over the file another copy may be using.
"$tool" --user-data -e "$new_draw" > /dev/null 2>&1 || fail "writing a history"
[ ${#as_user[@]} -gt 0 ] && chown -R 65534:65534 "$data"
cp "$data/draws.txt" "$work/before.txt"
chmod 300 "$data"
timeout 20 "${as_user[@]}" "$tool" --user-data -e "$new_draw" > "$work/unlocked.out" 2>&1; rc=$?
chmod 755 "$data"
[ $rc -eq 0 ] || fail "no lock to be had kept the program from running (status $rc): $(cat "$work/unlocked.out")"
grep -q "^message: Draws will not be saved: The analyzer cannot tell whether another copy" "$work/unlocked.out" \
  || fail "a start without the lock was not reported: $(cat "$work/unlocked.out")"
grep -q "^message: The draw was not saved to disk: The analyzer saves nothing in this run" "$work/unlocked.out" \
  || fail "a save without the lock was not refused: $(cat "$work/unlocked.out")"
cmp -s "$work/before.txt" "$data/draws.txt" || fail "a copy without the lock saved over the file"
echo "single copy: ok"
