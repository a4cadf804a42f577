#!/usr/bin/env bash
# The picture command, run without a display: every window in a state its options
# set equals the screenshot tool's canvas of the same state reached by buttons, menus
# and clicks, byte for byte, at scale 1 and 2; bad option values and an output that
# cannot be written leave nothing behind.
set -u
program=$1
screenshot=$2
source "$(dirname "$0")/headless_work.sh"
subcommand=picture written='*.png'

# The date of draw INDEX: two draws a week from Wednesday March 8, 1995.
draw_date() { date -u -d "1995-03-08 + $(( $1 / 2 * 7 + $1 % 2 * 3 )) days" +%F; }

# same NAME 'STEPS' PICTURE-ARGS...: the picture equals the canvas after the steps.
same() {
  local name=$1 steps=$2
  shift 2
  for scale in 1 2; do
    rm -f picture.png canvas.png
    "$program" picture "$@" --scale $scale --seed 7 picture.png > out 2>&1 || fail "$name at $scale: $(head -3 out)"
    QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$screenshot" --seed 7 -e "$steps; canvas canvas.png" > out 2>&1 \
      || fail "$name at $scale: the screenshot tool: $(head -3 out)"
    cmp -s picture.png canvas.png || fail "$name at scale $scale: the picture differs from the canvas"
  done
}

same "main window" "" main
same "frequency, 3 months" "button 1000; button 720" frequency --period 3-months
same "regression, number 17" "button 1001; menu 617" regression --number 17
same "conjunction, 1 year, number 20" "button 1002; button 718; click 302 200" conjunction --period 1-year --number 20
same "overdue" "button 1003" overdue
same "frequency chart dates" "button 1004; button 1023; button 1021" frequency-chart-dates --date "$(draw_date 207)"
same "frequency chart" "button 1004; button 1023; button 1021; button 1020" frequency-chart --date "$(draw_date 207)"
same "patterns, number 24" "button 1005; click 300 199" patterns --number 24
same "skipping, number 5, all" "button 1008; menu 605; menu 106" skipping --number 5 --period all
same "trend dates" "button 1007; button 1024" trend-dates --date "$(draw_date 8)"
same "trend, number 9" "button 1007; button 1024; button 1024; button 1020; menu 609" trend --date "$(draw_date 16)" --number 9
same "entry dates" "button 1006; button 1023" entry-dates --date "$(draw_date 208)"
same "entry, the next draw" "button 1006; button 1022; button 1020" entry --date "$(draw_date 217)"
# A slashed date is read the one way that falls on a draw day.
same "frequency chart, a slashed date" "button 1004; button 1023; button 1021; button 1020" frequency-chart --date "$(date -u -d "$(draw_date 207)" +%d/%m/%Y)"
same "trend dates, a slashed date month first" "button 1007; button 1024" trend-dates --date "$(date -u -d "$(draw_date 8)" +%m/%d/%Y)"
same "random, seeded" "button 1009" random

rm -f picture.png canvas.png


refused "unknown window" 2 "unknown window 'graph'" graph x.png
refused "no file" 2 "picture takes a window and a file" frequency
refused "a period the window lacks" 2 "--period 'all' is not a period the frequency window offers" frequency --period all x.png
refused "an unknown period" 2 "--period '3-weeks'" skipping --period 3-weeks x.png
refused "a period where none is offered" 2 "the overdue window takes no period" overdue --period 1-year x.png
refused "number 0" 2 "--number '0' is not a number 1..44" regression --number 0 x.png
refused "number 45" 2 "--number '45' is not a number 1..44" trend --number 45 x.png
refused "a number with letters" 2 "--number '7x'" skipping --number 7x x.png
refused "a number where none is offered" 2 "the frequency window takes no number" frequency --number 3 x.png
refused "not a draw day" 2 "--date '1996-05-02'" trend --date 1996-05-02 x.png
refused "after the newest draw" 2 "--date '$(draw_date 217)' is not a draw the window offers" frequency-chart --date "$(draw_date 217)" x.png
refused "before the entry's draws" 2 "--date '$(draw_date 8)' is not a draw the window offers" entry --date "$(draw_date 8)" x.png
refused "a slashed date, a draw day both ways" 2 "both draw days; write it as YYYY-MM-DD" trend --date 02/03/1996 x.png
refused "a slashed date, a draw day neither way" 2 "a draw day neither day first nor month first" entry --date 02/01/1996 x.png
refused "a slashed date, one way a Monday" 2 "the date \"13/05/1996\" is a Monday" frequency-chart --date 13/05/1996 x.png
refused "a date where none is offered" 2 "the patterns window takes no date" patterns --date 1995-03-08 x.png
refused "scale 0" 2 "--scale '0' is not a scale from 1 to 4" main --scale 0 x.png
refused "scale as a word" 2 "--scale 'big'" main --scale big x.png
refused "a missing folder" 1 "missing/x.png: cannot be written: the folder missing cannot be reached (No such file or directory)" main missing/x.png
mkdir folder
refused "a folder" 1 "cannot be written" main folder
if [ "$(id -u)" -eq 0 ]; then
  mkdir -m 555 readonly
  setpriv --reuid 65534 --regid 65534 --clear-groups env HOME="$work" XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work/runtime-nobody" "$program" picture main readonly/x.png > out 2>&1
  [ $? -eq 1 ] && grep -q "cannot be written" out || fail "a read-only folder: $(head -3 out)"
  [ -z "$(ls -A readonly)" ] || fail "a read-only folder holds: $(ls -A readonly)"
fi
echo "picture command: all cases passed"
