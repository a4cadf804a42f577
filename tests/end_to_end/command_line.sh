#!/usr/bin/env bash
# The command line, run as a user would, without a display: answers, usage errors,
# import and export, faults that change nothing, and an import refused while the
# analyzer runs on the same data folder.
set -u
source "$(dirname "$0")/held_lock.sh"
program=$1
sample=$(cd "$(dirname "$0")/../../docs" && pwd)/sample-results.csv
source "$(dirname "$0")/sandbox.sh"

# run NAME STATUS PATTERN ARGS...: the program's status and a pattern its output holds.
run() {
  local name=$1 status=$2 pattern=$3
  shift 3
  timeout 20 "$program" "$@" > "$work/out" 2>&1
  local rc=$?
  [ $rc -eq "$status" ] || fail "$name: status $rc, expected $status: $(head -5 "$work/out")"
  [ -z "$pattern" ] || grep -qF -- "$pattern" "$work/out" || fail "$name: no '$pattern' in: $(head -5 "$work/out")"
}

cd "$work"
printf 'date,n1,n2,n3,n4,n5,n6\n1997-04-02,15,18,20,41,43,44\n1997-04-05,3,12,17,25,31,40\n' > good.csv
printf '1997-04-05;40;31;25;17;12;3\n1997-04-09;1;2;3;4;5;45\n' > bad.csv
printf '1997-04-02,1,2,3,4,5,6\n' > conflict.csv
mkfifo fifo
cp good.csv unreadable.csv && chmod 000 unreadable.csv
as_nobody=()
[ "$(id -u)" -eq 0 ] && as_nobody=(setpriv --reuid 65534 --regid 65534 --clear-groups)

run "help" 0 "import FILE" --help
run "help names the program" 0 "Usage: lotto-analyzer [options] [COMMAND | FILE]" --help
run "a command's help names it" 0 "Usage: lotto-analyzer report [options] KIND [FILE|-]" report --help
run "version" 0 "lotto-analyzer 1.0.0" --version
# Help not read on a terminal fits 80 columns, the program's and every command's.
for command in "" $("$program" --help | sed -n '/^Commands:/,/^$/p' | grep -oE '^  [a-z-]+'); do
  # shellcheck disable=SC2086 # no command is no word
  wide=$("$program" $command --help | awk 'length > 79')
  [ -z "$wide" ] || fail "${command:-the program}'s help runs past 80 columns: $wide"
done
run "the README's check example" 0 "      3      3      5.187" check 6 8 17 19 34 41
"$program" check 6 8 17 19 34 41 --format csv | python3 -c '
import csv, sys
rows = list(csv.DictReader(sys.stdin))
assert [row["draws"] for row in rows] == ["3", "0", "0", "1"], rows
assert rows[3]["dates"] == "1995-03-08" and rows[0]["dates"] == "", rows
assert rows[0]["report_kind"] == "check" and rows[0]["report_period"] == "all" and rows[0]["report_draws"] == "217", rows
' || fail "check as CSV"
printf '6 8 17 19 34 41\n1 2 3 4 5 6\n' > tickets.txt
"$program" check --file tickets.txt --period 1-year --format json | python3 -c '
import json, sys
check = json.load(sys.stdin)
assert check["kind"] == "check" and check["period"] == "1-year" and check["draws"] == 104, check
assert [row["ticket"] for row in check["rows"]] == ["6 8 17 19 34 41"] * 4 + ["1 2 3 4 5 6"] * 4, check
assert check["rows"][0]["dates"] is None and check["rows"][1]["dates"] == "", check
' || fail "check as JSON"
run "check with a format it does not offer" 2 "--format 'xml' is not one of text, csv, json" check --format xml 1 2 3 4 5 6
"$program" report --help | tr -s ' \n' '  ' | grep -qF "; 2-years when left out, all for numbers and strategies." \
  || fail "report --help does not say that numbers and strategies take every draw without --period"
cp good.csv $'r\xe9sultats.csv'
run "a results file named in no UTF-8 is a file: the windows open on it" 1 "there is no display" $'r\xe9sultats.csv'
run "import help" 0 "--dry-run" import --help
"$program" report --help > out 2>&1
grep -q "The command\.\|help-all" out && fail "a command's help has filler or offers --help-all: $(cat out)"
"$program" --help > out 2>&1
grep -q "help-all" out && fail "the help offers --help-all"

# A mistake: one line in the program's style, the name meant where one is close, and
# where to read more; never the usage again, and with or without a display alike.
while IFS='|' read -r name status args line; do
  # shellcheck disable=SC2086 # the arguments are words
  timeout 20 "$program" $args > out 2>&1
  rc=$?
  [ $rc -eq "$status" ] || fail "$name: status $rc, expected $status: $(head -3 out)"
  [ "$(cat out)" = "$line" ] || fail "$name: said '$(cat out)', expected '$line'"
done <<'MISTAKES'
unknown option|2|--bogus|lotto-analyzer: unknown option '--bogus' (see 'lotto-analyzer --help')
unknown single-dash option|2|-x|lotto-analyzer: unknown option '-x' (see 'lotto-analyzer --help')
help-all is not offered|2|--help-all|lotto-analyzer: unknown option '--help-all' (see 'lotto-analyzer --help')
a typo beside a Qt option|2|-platform offscreen --quit-after-first-fram|lotto-analyzer: unknown option '--quit-after-first-fram' (see 'lotto-analyzer --help')
unknown command|2|frob|lotto-analyzer: unknown command 'frob' (see 'lotto-analyzer --help')
a command mistyped|2|imprt|lotto-analyzer: unknown command 'imprt'; did you mean 'import'? (see 'lotto-analyzer --help')
a command cut short|2|pic|lotto-analyzer: unknown command 'pic'; did you mean 'picture'? (see 'lotto-analyzer --help')
a file that is not there|2|missing.csv|lotto-analyzer: no command or file named 'missing.csv' (see 'lotto-analyzer --help')
two files for the windows|2|good.csv bad.csv|lotto-analyzer: the windows open one results file at a time (see 'lotto-analyzer --help')
an option mistyped|2|report --perod 1-year frequency|lotto-analyzer: unknown option '--perod' for report; did you mean '--period'? (see 'lotto-analyzer report --help')
an option with its value mistyped|2|report frequency --formt=csv|lotto-analyzer: unknown option '--formt' for report; did you mean '--format'? (see 'lotto-analyzer report --help')
an option without its value|2|report frequency --format|lotto-analyzer: option '--format' needs a value (see 'lotto-analyzer report --help')
a flag with a value|2|import --dry-run=yes good.csv|lotto-analyzer: option '--dry-run' takes no value (see 'lotto-analyzer import --help')
a kind mistyped|2|report frequncy|lotto-analyzer: unknown report 'frequncy'; did you mean 'frequency'? (see 'lotto-analyzer report --help')
a kind unlike any|2|report zebra|lotto-analyzer: unknown report 'zebra'; one of: frequency, regression, conjunction, overdue, skipping, frequency-chart, trend, fair-draw, numbers, balance, sums, runs, groups, repeats, pairs, triples, gaps, strategies (see 'lotto-analyzer report --help')
a format mistyped|2|report overdue --format jsn|lotto-analyzer: --format 'jsn' is not one of text, csv, json; did you mean 'json'? (see 'lotto-analyzer report --help')
a period mistyped|2|report frequency --period 1-yaer|lotto-analyzer: --period '1-yaer' is not a period the frequency report offers; did you mean '1-year'? (see 'lotto-analyzer report --help')
a window mistyped|2|picture paterns x.png|lotto-analyzer: unknown window 'paterns'; did you mean 'patterns'? (see 'lotto-analyzer picture --help')
MISTAKES
# Whatever a user typed is quoted as it is, except that a control character or a byte
# that is no UTF-8 shows as \x1B: nothing typed reaches the terminal as a command to it.
red=$'\e[31mRED'
wide=$'\uff10\uff11'
shown() {
  run "$@"
  grep -q $'\e' "$work/out" && fail "$1: an escape sequence reached the terminal: $(cat -v "$work/out")"
  return 0
}
printf '1 2 3 4 5 \e[31m6\n' > red-tickets.txt
shown "a count" 2 "from 1 up, not '\x1B[31mRED'" remove-newest --dry-run "$red"
shown "a period" 2 "--period '\x1B[31mRED' is not a period" report frequency --period "$red"
shown "a period after =" 2 "--period 'r\xE9s' is not a period" report frequency --period=$'r\xe9s'
shown "a sort column" 2 "--sort '\x1B[31mRED' is not a column" report frequency --sort "$red"
shown "a format" 2 "--format '\x1B[31mRED' is not one of" report frequency --format "$red"
shown "a number" 2 "--number '\x1B[31mRED' is not a number" report regression --number "$red"
shown "a report kind" 2 "unknown report '\x1B[31mRED'" report "$red"
shown "a picture window" 2 "unknown window '\x1B[31mRED'" picture "$red" x.png
shown "a scale" 2 "--scale '\x1B[31mRED'" picture main --scale "$red" x.png
shown "a seed" 2 "--seed '\x1B[31mRED'" picture main --seed "$red" x.png
shown "a column list" 2 "found \"\x1B[31mRED\"" import --columns "$red" good.csv
shown "a date" 2 "--date '\x1B[31mRED': the date \"\x1B[31mRED\" is not a date" report frequency-chart --date "$red"
shown "a date in wide digits" 2 "--date '$wide': the date \"$wide\" is not a date" report frequency-chart --date "$wide"
shown "a ticket" 2 "\"\x1B[31mRED\" is not a number 1..44" check "$red" 2 3 4 5 6
shown "a ticket in wide digits" 2 "\"$wide\" is not a number 1..44" check "$wide" 2 3 4 5 6
shown "a line of a ticket file" 1 "red-tickets.txt:1: \"\x1B[31m6\" is not a number" check --file red-tickets.txt
shown "an option" 2 "unknown option '--\x1B[31mRED'" "--$red"
shown "a command" 2 "unknown command '\x1B[31mRED'" "$red"
rm -f red-tickets.txt

run "import without a file" 2 "import takes one results file" import
run "import with two files" 2 "import takes one results file" import good.csv bad.csv
run "bad column list" 2 "--columns wants seven" import --columns=1,2,3 good.csv
run "both date orders" 2 "cannot both hold" import --day-first --month-first good.csv
run "unknown import option" 2 "unknown option '--force' for import" import --force good.csv
run "export with two files" 2 "at most one file" export a.csv b.csv

# Refused inputs: status 1, nothing written.
run "a folder" 1 "it is a folder" import "$work"
run "a FIFO" 1 "not a regular file" import fifo
run "a missing file" 1 "no such file" import missing.csv
run "a bad row" 1 "bad.csv:2: the number 45 lies outside 1..44; nothing imported" import bad.csv
run "a dry run" 0 "nothing written (a dry run)" import --dry-run good.csv
run "the README's sample file" 0 "6 rows: 1 already held, 5 new up to Saturday April 19, 1997" import --dry-run "$sample"
[ -e "$history" ] && fail "a refused import or a dry run wrote the history"
run "status before any change" 0 "draws.txt (not there yet: the built-in history until the first change)" status
run "status with a format it does not offer" 2 "--format 'csv' is not one of text, json" status --format csv
run "status with an argument" 2 "status takes no arguments" status now
if [ ${#as_nobody[@]} -gt 0 ] || [ "$(id -u)" -ne 0 ]; then
  "${as_nobody[@]}" env XDG_DATA_HOME="$work/nobody" "$program" import unreadable.csv > out 2>&1
  [ $? -eq 1 ] && grep -q "Permission denied" out || fail "an unreadable file: $(cat out)"
fi

run "an import" 0 "2 rows: 1 already held, 1 new up to Saturday April 5, 1997, 0 conflicting" import good.csv
grep -qx '217 1997-04-05 3 12 17 25 31 40' "$history" || fail "the imported draw is not in the history file"
cp "$history" before.txt
run "the same import again" 0 "nothing to import" import good.csv
run "a conflict" 1 "1 draw differs from the history; nothing imported (--replace" import conflict.csv
run "a later bad file" 1 "nothing imported" import bad.csv
cmp -s before.txt "$history" || fail "a refused import changed the history file"
run "a conflict replaced" 0 "1 conflicting, replaced by the file's numbers" import --replace conflict.csv
grep -qx '216 1997-04-02 1 2 3 4 5 6' "$history" || fail "the conflicting draw was not replaced"

# Status: what the history holds now, as text and as JSON read by a reader of its own.
run "status" 0 "newest draw    Saturday April 5, 1997 (1997-04-05)" status
run "status names the next draw" 0 "next draw      Wednesday April 9, 1997 (1997-04-09)" status
run "status lists the versions" 0 "versions       2 kept, newest first:" status
"$program" status --format json | python3 -c '
import json, sys
status = json.load(sys.stdin)
assert status["draws"] == 218 and status["first_draw"] == "1995-03-08", status
assert status["newest_draw"] == "1997-04-05" and status["next_draw"] == "1997-04-09", status
assert status["history_file_there"] and not status["built_in"], status
assert [kept["change"] for kept in status["versions"]] == ["import of conflict.csv", "import of good.csv"], status
' || fail "status as JSON"
mkdir -p "$work/damaged/velmora-lotto-analyzer"
printf 'not a history\n' > "$work/damaged/velmora-lotto-analyzer/draws.txt"
cp "$work/damaged/velmora-lotto-analyzer/draws.txt" damaged.txt
XDG_DATA_HOME=$work/damaged run "status on a damaged history" 1 "the analyzer would start on its built-in history" status
cmp -s damaged.txt "$work/damaged/velmora-lotto-analyzer/draws.txt" \
  && [ "$(ls "$work/damaged/velmora-lotto-analyzer")" = draws.txt ] || fail "status changed the data folder"

# Export: standard output, a file, a full disk, a closed output.
run "export to standard output" 0 "1997-04-05,3,12,17,25,31,40" export
run "export with -" 0 "date,n1,n2,n3,n4,n5,n6" export -
run "export to a file" 0 "" export exported.csv
[ "$(wc -l < exported.csv)" -eq 219 ] || fail "the exported file does not hold a header and 218 draws"
# A full output is a device node of the test's own, never the system's /dev/full.
if [ "$(id -u)" -eq 0 ] && mknod full c 1 7; then
  "$program" export - > full 2> out; [ $? -eq 1 ] && grep -q "No space left" out || fail "a full output: $(cat out)"
fi
"$program" export >&- 2> out; [ $? -eq 1 ] && grep -q "standard output is closed" out || fail "a closed output: $(cat out)"
run "export into a folder that is not there" 1 "cannot be written" export "$work/none/x.csv"
[ -e "$work/none" ] && fail "a failed export left something behind"

# A damaged history file is named and left where it is, byte for byte.
damaged=$work/damaged/velmora-lotto-analyzer
mkdir -p "$damaged" && sed '5s/ 1995-03-15 / 1995-03-16 /' "$history" > "$damaged/draws.txt"
cp "$damaged/draws.txt" damaged.txt
for command in "import good.csv" "export"; do
  XDG_DATA_HOME=$work/damaged "$program" $command > out 2>&1
  [ $? -eq 1 ] && grep -q "draws.txt:5 cannot be used" out || fail "$command on a damaged history: $(cat out)"
  cmp -s damaged.txt "$damaged/draws.txt" || fail "$command changed a damaged history file"
done

# The exported file imported into a fresh data folder gives the same history.
XDG_DATA_HOME=$work/fresh "$program" import --replace exported.csv > out 2>&1 || fail "round trip: $(cat out)"
cmp -s "$history" "$work/fresh/velmora-lotto-analyzer/draws.txt" || fail "export then import changed the history"

# While the analyzer runs on the data folder, an import is refused and writes nothing.
QT_QPA_PLATFORM=offscreen "$program" & running=$!
for _ in $(seq 100); do held_lock "$(dirname "$history")" $running && break; sleep 0.1; done
held_lock "$(dirname "$history")" $running || fail "the analyzer took no lock"
cp "$history" before.txt
printf '1997-04-09,1,2,3,4,5,6\n' > next.csv
run "an import while the analyzer runs" 1 "the analyzer (process $running) is running on the data folder" import next.csv
cmp -s before.txt "$history" || fail "an import while the analyzer runs changed the history file"
run "a dry run while the analyzer runs" 0 "1 new up to Wednesday April 9, 1997" import --dry-run next.csv
kill $running; wait $running 2>/dev/null; running=

# A results file as the only argument, what a desktop's "Open with" passes: the windows
# open on its import dialog, seen by its title on a virtual X display, and nothing is
# imported before the user says so.
printf 'date,n1,n2,n3,n4,n5,n6\n1997-04-05,3,12,17,25,31,40\n1997-04-09,1,2,3,4,5,6\n' > open-with.csv
if command -v xvfb-run > /dev/null && command -v xwininfo > /dev/null; then
  timeout 60 xvfb-run -a sh -c '"$1" open-with.csv & analyzer=$!
    for _ in $(seq 100); do xwininfo -root -tree 2>/dev/null | grep -q "\"Import Results" && break; sleep 0.1; done
    xwininfo -root -tree > windows.txt 2>&1
    kill $analyzer; wait $analyzer 2> /dev/null' sh "$program" > out 2>&1
  grep -q '"Import Results' windows.txt || fail "FILE opened no import dialog: $(grep '"' windows.txt | head -5) $(head -3 out)"
  cmp -s before.txt "$history" || fail "the analyzer opened on a file imported it unasked"
fi
echo "command line: ok"
