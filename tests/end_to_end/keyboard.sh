#!/usr/bin/env bash
# The running analyzer by keyboard on a real X server (Xvfb), keys sent through XTest
# as a keyboard sends them: a draw typed into the data entry and saved lands in the
# history file; Enter with five numbers chosen and Esc save nothing; a second start
# raises the first copy and says nothing; Ctrl+Q quits. Skipped without Xvfb.
set -u
source "$(dirname "$0")/sandbox.sh"
program=$1
on_xvfb "keyboard"

# "Enter New or Change Old Data" in the main window, "1 Draw Ahead" by the Right key to
# the next draw, Enter to open the data entry.
to_next_draw=(click400,400 Right Return sleep0.3)
new_draw=(3 space 1 7 2 space 4 0 9 space 4 4)

# NAME  HISTORY_AFTER (the last line of draws.txt, or "none")  KEYS...
cases=(
  "typed-draw-saved|217 1997-04-05 2 3 9 17 40 44|${to_next_draw[*]} ${new_draw[*]} Return"
  "five-chosen-enter-saves-nothing|none|${to_next_draw[*]} 3 space 1 7 2 space 4 0 Return"
  "escape-leaves-unsaved|none|${to_next_draw[*]} ${new_draw[*]} Escape Return"
)

run_case() {
  local name=$1 expected=$2 steps=$3
  rm -rf "$data"
  timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    program=$1; keys=$2; steps=$3; work=$4
    "$program" 2> "$work/first.err" & first=$!
    for _ in $(seq 100); do xwininfo -root -tree 2>/dev/null | grep -q "Velmora" && break; sleep 0.1; done
    sleep 0.5
    $keys $steps sleep0.5
    "$program" 2> "$work/second.err"; echo "second=$?" > "$work/second.rc"
    $keys Control_L+q sleep1
    if kill -0 $first 2>/dev/null; then kill $first; echo running > "$work/first.rc"; else wait $first; echo "first=$?" > "$work/first.rc"; fi
  ' sh "$program" "$keys" "$steps" "$work" > "$work/xvfb.out" 2>&1
  local last=none
  [ -e "$history" ] && last=$(tail -1 "$history")
  [ "$last" = "$expected" ] || fail "$name: the history ends with '$last', not '$expected'"
  grep -qx "second=0" "$work/second.rc" || fail "$name: the second start: $(cat "$work/second.rc")"
  [ -s "$work/second.err" ] && fail "$name: a second start that raised the first said: $(cat "$work/second.err")"
  grep -qx "first=0" "$work/first.rc" || fail "$name: Ctrl+Q did not end the analyzer: $(cat "$work/first.rc")"
}

for entry in "${cases[@]}"; do
  IFS='|' read -r name expected steps <<< "$entry"
  run_case "$name" "$expected" "$steps"
done

# The Menu key and Shift+F10 open the context menu, F10 and a lone Alt the menu bar's
# first menu: each opens one window of its own over the analyzer's, which Esc closes.
rm -rf "$data"
timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  program=$1; keys=$2; work=$3
  "$program" 2> /dev/null & first=$!
  for _ in $(seq 100); do xwininfo -root -tree 2>/dev/null | grep -q "Velmora" && break; sleep 0.1; done
  sleep 0.5
  $keys click320,150 sleep0.3
  # The windows on the screen: a menu closed may keep its window, unmapped.
  windows() {
    for id in $(xwininfo -root -children 2>/dev/null | sed -n "s/^ *\(0x[0-9a-f]*\) .*/\1/p"); do
      xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable" && echo "$id"
    done | wc -l
  }
  before=$(windows)
  for key in Menu Shift_L+F10 F10 Alt_L; do
    $keys $key sleep0.5
    echo "$key $(( $(windows) - before ))" >> "$work/menus.txt"
    $keys Escape sleep0.3 Escape sleep0.3
  done
  kill $first
' sh "$program" "$keys" "$work" > "$work/xvfb.out" 2>&1
for key in Menu Shift_L+F10 F10 Alt_L; do
  grep -qx "$key 1" "$work/menus.txt" || fail "$key opened no menu: $(cat "$work/menus.txt")"
done
echo "keyboard: ok"
