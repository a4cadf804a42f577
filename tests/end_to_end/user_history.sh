#!/usr/bin/env bash
# The user's draws survive a restart: a new draw and a corrected one are saved into
# the history file under XDG_DATA_HOME and come back, in every view that shows
# them, when the program starts again. A damaged file is kept and reported and the
# program runs on the built-in history; a save into a read-only folder is reported
# and loses nothing.
set -u
tool=$1
program=$2
work=$(mktemp -d)
chmod 755 "$work"
running=
# KEEP=1 keeps the work folder for a look after a failure.
trap '[ -n "$running" ] && kill $running 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime HOME=$work
mkdir -m 700 "$work/runtime"
fail() { echo "FAIL: $*"; exit 1; }

# The centre of number n on the data entry grid.
pick() { echo "click $((41 * (($1 - 1) / 7) + 59)) $((39 * (($1 - 1) % 7) + 158))"; }
picks() { local steps=""; for n in "$@"; do steps+="$(pick "$n"); "; done; echo "$steps"; }

# Shots of every view that shows the newest draws: the entry selector on the new
# draw (row 208) and on the corrected one (row 207), the frequency chart selector
# and chart at the newest draw, the trend graph from the corrected draw on.
views() {
  local out=$1
  echo "button 1006; canvas $out/entry-208.png; button 1021; canvas $out/entry-207.png; button 1013;
        button 1004; canvas $out/chart-selector.png; button 1020; canvas $out/chart.png; button 1017; button 1013;
        button 1007; button 1026; button 1021; canvas $out/trend-selector.png; button 1020; canvas $out/trend.png"
}

# Run 1: enter the draw after the newest one, correct the newest recorded one
# (15 18 20 41 43 44 becomes 1 2 3 4 5 6), then look at the views.
data=$work/data1
mkdir -p "$data" "$work/run1" "$work/run2" "$work/builtin"
XDG_DATA_HOME=$data "$tool" --user-data -e "button 1006; button 1022; button 1020; $(picks 3 12 17 25 31 40) button 1000;
  button 1021; button 1020; $(picks 15 18 20 41 43 44 1 2 3 4 5 6) button 1000; button 1013; $(views "$work/run1")" \
  > "$work/run1.out" || fail "run 1: $(cat "$work/run1.out")"
file=$data/velmora-lotto-analyzer/draws.txt
[ -s "$file" ] || fail "no history file was written"
grep -qx '217 1997-04-05 3 12 17 25 31 40' "$file" || fail "the new draw is not in the file"
grep -qx '216 1997-04-02 1 2 3 4 5 6' "$file" || fail "the corrected draw is not in the file"
[ "$(grep -c '^[0-9]' "$file")" -eq 218 ] || fail "the file does not hold 218 draws"
grep -q '^message:' "$work/run1.out" && fail "run 1 reported: $(cat "$work/run1.out")"

# Run 2: a fresh start from the file shows exactly what run 1 showed.
XDG_DATA_HOME=$data "$tool" --user-data -e "$(views "$work/run2")" > "$work/run2.out" || fail "run 2"
grep -q '^message:' "$work/run2.out" && fail "run 2 reported: $(cat "$work/run2.out")"
for shot in entry-208 entry-207 chart-selector chart trend-selector trend; do
  cmp -s "$work/run1/$shot.png" "$work/run2/$shot.png" || fail "$shot differs after the restart"
done
# ... and not what the built-in history shows.
XDG_DATA_HOME=$work/empty "$tool" --user-data -e "$(views "$work/builtin")" > /dev/null || fail "built-in run"
for shot in entry-208 entry-207 chart-selector chart trend; do
  cmp -s "$work/builtin/$shot.png" "$work/run2/$shot.png" && fail "$shot shows the built-in history"
done

# A damaged file: one wrong line. It is kept under a new name, byte for byte, the
# user is told which file and which line, and the program runs on the built-in history.
sed -i 's/^100 \(.*\) \([0-9]*\)$/100 \1 45/' "$file"
cp "$file" "$work/damaged.txt"
mkdir -p "$work/damaged-run"
XDG_DATA_HOME=$data "$tool" --user-data -e "$(views "$work/damaged-run")" > "$work/damaged.out" 2>&1 \
  || fail "the run on a damaged file: $(cat "$work/damaged.out")"
{ grep -q "^message: History file not used" "$work/damaged.out" && grep -qxF "$file" "$work/damaged.out"; } \
  || fail "the damaged file was not reported: $(cat "$work/damaged.out")"
grep -q "line 103: the number 45 lies outside 1..44" "$work/damaged.out" || fail "the bad line was not named: $(cat "$work/damaged.out")"
kept=$(ls "$data"/velmora-lotto-analyzer/draws.damaged-*.txt 2>/dev/null | head -1)
[ -n "$kept" ] || fail "the damaged file was not kept"
cmp -s "$kept" "$work/damaged.txt" || fail "the kept file differs from the damaged one"
for shot in entry-208 chart; do
  cmp -s "$work/builtin/$shot.png" "$work/damaged-run/$shot.png" || fail "$shot is not the built-in history after a damaged file"
done

# The program itself: it starts on a damaged file, keeps it and keeps running.
rm -f "$data"/velmora-lotto-analyzer/draws*.txt
cp "$work/damaged.txt" "$file"
XDG_DATA_HOME=$data "$program" & running=$!
for _ in $(seq 50); do [ -e "$file" ] || break; sleep 0.1; done
kill -0 $running 2>/dev/null || fail "the program ended on a damaged file"
kill $running; wait $running 2>/dev/null; running=
[ -e "$file" ] && fail "the program left the damaged file in place"
cmp -s "$(ls "$data"/velmora-lotto-analyzer/draws.damaged-*.txt | head -1)" "$work/damaged.txt" \
  || fail "the program did not keep the damaged file"

# A read-only folder: the save is reported, the old file stays as it was and the
# draw stays in the running program. Root writes anywhere, so run as nobody then.
readonly_data=$work/readonly
mkdir -p "$readonly_data/velmora-lotto-analyzer" "$work/ro-shots"
XDG_DATA_HOME=$work/builtin-file "$tool" --user-data -e "button 1006; button 1022; button 1020; $(picks 1 2 3 4 5 6) button 1000" \
  > /dev/null || fail "writing a file for the read-only case"
cp "$work/builtin-file/velmora-lotto-analyzer/draws.txt" "$readonly_data/velmora-lotto-analyzer/draws.txt"
cp "$readonly_data/velmora-lotto-analyzer/draws.txt" "$work/before.txt"
chmod 555 "$readonly_data/velmora-lotto-analyzer" "$readonly_data"
chmod 777 "$work/ro-shots"
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid 65534 --regid 65534 --clear-groups)
XDG_DATA_HOME=$readonly_data XDG_RUNTIME_DIR=$work/ro-shots HOME=$work/ro-shots "${as_user[@]}" "$tool" --user-data \
  -e "button 1006; button 1022; button 1020; $(picks 3 12 17 25 31 40) button 1000" \
  > "$work/readonly.out" 2>&1 || fail "read-only run: $(cat "$work/readonly.out")"
chmod 755 "$readonly_data/velmora-lotto-analyzer" "$readonly_data"
grep -q "^message: The draw was not saved to disk: The history file .*draws.txt cannot be written" "$work/readonly.out" \
  || fail "the failed save was not reported: $(cat "$work/readonly.out")"
cmp -s "$work/before.txt" "$readonly_data/velmora-lotto-analyzer/draws.txt" || fail "the failed save changed the old file"
[ "$(ls "$readonly_data/velmora-lotto-analyzer")" = "draws.txt" ] || fail "the failed save left files behind"
echo "user history: ok"
