#!/usr/bin/env bash
# Saves draws in a loop and kills the program with SIGKILL at random moments. After
# every kill the history file must be the one before or the one after the save that
# was under way, valid and complete, and no draw reported saved may be missing. Then
# kills the program itself at random moments of its start: the next start must run,
# and the history and the user's file beside it must stay as they were.
# KILL_ROUNDS sets the number of kills during saves (200 by default),
# KILL_START_ROUNDS the kills during starts (100).
set -u
source "$(dirname "$0")/held_lock.sh"
tool=$1
program=$2
rounds=${KILL_ROUNDS:-200}
start_rounds=${KILL_START_ROUNDS:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime HOME=$work XDG_DATA_HOME=$work/data
mkdir -m 700 "$work/runtime"
data=$work/data/velmora-lotto-analyzer
file=$data/draws.txt
mkdir -p "$data"
echo "the user's own copy" > "$data/draws.txt.backup"
fail() { echo "FAIL (round $round): $*"; exit 1; }

# The centre of number n on the data entry grid.
pick() { echo "click $((41 * (($1 - 1) / 7) + 59)) $((39 * (($1 - 1) % 7) + 158))"; }
# Forty saves of new draws, each entered after the newest one.
script="button 1006;"
for save in $(seq 40); do
  script+=" button 1022; button 1020;"
  for k in 0 1 2 3 4 5; do
    n=$(((save + 7 * k) % 44 + 1))
    script+=" $(pick "$n");"
  done
  script+=" button 1000;"
done

# How long a whole run takes here, so the kills fall anywhere inside one.
start=$(date +%s%N)
"$tool" --user-data -e "$script" > /dev/null 2>&1
span=$((($(date +%s%N) - start) / 1000000))
rm -f "$work/data/velmora-lotto-analyzer/draws.txt"

draws() { [ -f "$file" ] && grep -c '^[0-9]' "$file" || echo 217; }
RANDOM=2026
saved=217   # draws the file must hold at least: every save reported done
midway=0    # rounds killed between two saves or during one
for round in $(seq "$rounds"); do
  before=$(draws)
  "$tool" --user-data --trace -e "$script" > "$work/out" 2>&1 &
  pid=$!
  delay=$((RANDOM % span))
  sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  reported=$(grep -c '^done: button 1000$' "$work/out")
  [ -n "${KILL_DEBUG:-}" ] && echo "round $round: $reported saves reported"
  grep -q '^message:' "$work/out" && fail "the program reported: $(grep '^message:' "$work/out")"
  saved=$((before + reported))
  [ "$reported" -gt 0 ] && [ "$reported" -lt 40 ] && midway=$((midway + 1))
  after=$(draws)
  [ "$after" -eq "$saved" ] || [ "$after" -eq $((saved + 1)) ] \
    || fail "the file holds $after draws; $before before, $reported saves reported"
  # The file is valid: the program starts from it without a word.
  "$tool" --user-data -e "button 1006" > "$work/check" 2>&1 || fail "the program does not start on the file"
  grep -q '^message:' "$work/check" && fail "the file was rejected: $(cat "$work/check")"
  ls -A "$data" | grep -qvx -e draws.txt -e draws.txt.backup -e versions && fail "stray files: $(ls -A "$data")"
  [ -d "$data/versions" ] && ls -A "$data/versions" | grep -qv ' before ' && fail "stray versions: $(ls -A "$data/versions")"
  # Every version kept is a whole history file: none was cut off half written.
  "$program" versions | grep -q "cannot be used" && fail "a version was cut off: $("$program" versions)"
  [ "$(cat "$data/draws.txt.backup")" = "the user's own copy" ] || fail "the user's file beside the history changed"
  # Keep the history short enough to stay far from its limit.
  [ "$after" -gt 2000 ] && rm -f "$file"
done
echo "kill during save: $rounds rounds, $midway of them between saves, $(draws) draws at the end, no file lost or broken"

# The program itself, killed during its start (the lock, the load, the first frame).
[ -f "$file" ] || "$tool" --user-data -e "$script" > /dev/null 2>&1
cp "$file" "$work/history.txt"
locked() { held_lock "$data" "$@"; }
start=$(date +%s%N)
"$program" --quit-after-first-frame || fail "the program does not start"
span=$((($(date +%s%N) - start) / 1000000 + 1))
for start_round in $(seq "$start_rounds"); do
  "$program" > /dev/null 2>&1 &
  pid=$!
  delay=$((RANDOM % span))
  sleep "$((delay / 1000)).$(printf '%03d' $((delay % 1000)))"
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  # The next start runs: it takes the lock.
  "$program" > /dev/null 2>&1 &
  pid=$!
  for _ in $(seq 250); do locked $pid && break; kill -0 $pid 2>/dev/null || break; sleep 0.02; done
  if ! locked $pid; then
    kill -0 $pid 2>/dev/null && fail "a copy killed $delay ms into its start: the next one runs without the lock"
    wait $pid; fail "a copy killed $delay ms into its start kept the next one from starting (status $?)"
  fi
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  cmp -s "$file" "$work/history.txt" || fail "a kill during the start changed the history"
  ls -A "$data" | grep -qvx -e draws.txt -e draws.txt.backup -e versions && fail "stray files: $(ls -A "$data")"
  [ -d "$data/versions" ] && ls -A "$data/versions" | grep -qv ' before ' && fail "stray versions: $(ls -A "$data/versions")"
  [ "$(cat "$data/draws.txt.backup")" = "the user's own copy" ] || fail "the user's file beside the history changed"
done
echo "kill during start: $start_rounds rounds, the next start ran every time"
