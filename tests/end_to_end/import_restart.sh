#!/usr/bin/env bash
# A results file of 3,000 draws, newest first, semicolon separated with dotted
# dates, imported into a fresh data folder; the analyzer then starts on it.
set -u
tool=$1
program=$2
source "$(dirname "$0")/sandbox.sh"
cd "$work"

# The built-in draws, then draws 217..2999 with numbers computed from the index.
"$program" export > builtin.csv || fail "export of the built-in history"
tail -n +2 builtin.csv | awk -F, '{ print NR - 1, $2, $3, $4, $5, $6, $7 }' > draws
seq 217 2999 | awk '{ a = $1 % 38 + 1; print $1, a, a + 1, 40, 41, 42, 44 }' >> draws
awk '{ print "1995-03-08 + " int($1 / 2) * 7 + ($1 % 2) * 3 " days" }' draws | date -f - +%F > iso
awk '{ print "1995-03-08 + " int($1 / 2) * 7 + ($1 % 2) * 3 " days" }' draws | date -f - +%d.%m.%Y > dotted
{
  echo "Draw;Date;Ball 6;Ball 5;Ball 4;Ball 3;Ball 2;Ball 1;Bonus"
  paste -d' ' draws dotted | awk '{ print $1 + 1 ";" $8 ";" $7 ";" $6 ";" $5 ";" $4 ";" $3 ";" $2 ";7" }' | tac
} > results.csv
{
  echo "# Velmora 'Lotto 6/44' draw history."
  echo "# One draw per line: index, date (year-month-day), the six numbers ascending."
  paste -d' ' draws iso | awk '{ print $1, $8, $2, $3, $4, $5, $6, $7 }'
} > expected.txt

"$program" import results.csv > out 2>&1 || fail "the import: $(cat out)"
grep -qF "results.csv: 3,000 rows: 217 already held, 2,783 new up to Saturday December 2, 2023, 0 conflicting" out \
  || fail "the summary: $(cat out)"
cmp -s expected.txt "$history" || fail "the history file is not the draws of the results file"

# A restart uses the file, and shows the draws: not the built-in history's pictures.
QT_QPA_PLATFORM=offscreen timeout 60 "$program" --quit-after-first-frame || fail "the restart"
cmp -s expected.txt "$history" || fail "the restart did not use the history file"
ls "$XDG_DATA_HOME/velmora-lotto-analyzer" | grep -q damaged && fail "the restart set the history file aside"
shots="button 1006; canvas entry.png; button 1013; button 1004; button 1020; canvas chart.png"
QT_QPA_PLATFORM=offscreen "$tool" --user-data -e "$shots" > tool.out || fail "the screenshot tool"
grep -q '^message:' tool.out && fail "the restart reported: $(cat tool.out)"
mkdir builtin && cd builtin
XDG_DATA_HOME=$work/empty QT_QPA_PLATFORM=offscreen "$tool" --user-data -e "$shots" > /dev/null || fail "built-in run"
for shot in entry chart; do
  cmp -s "$shot.png" "../$shot.png" && fail "$shot shows the built-in history, not the imported one"
done
echo "import and restart: ok"
