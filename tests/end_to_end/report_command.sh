#!/usr/bin/env bash
# The report command, run without a display: every kind in every format, to standard
# output and to a file; bad option values and an output that cannot be written leave
# nothing behind.
set -u
program=$1
source "$(dirname "$0")/headless_work.sh"
subcommand=report written='r.*'

# shows NAME LINES FIRST-LINE ARGS...: the report's line count and how its first line
# begins.
shows() {
  local name=$1 lines=$2 first=$3
  shift 3
  "$program" report "$@" > out 2> err || fail "$name: status $?: $(head -3 err)"
  [ "$(wc -l < out)" -eq "$lines" ] || fail "$name: $(wc -l < out) lines, expected $lines"
  case "$(head -1 out)" in "$first"*) ;; *) fail "$name: first line '$(head -1 out)', expected '$first...'" ;; esac
}

shows "frequency as text" 47 "frequency report, Past 2 Years (2-years): 208 draws, 1995-04-08 to 1997-04-02" frequency
[ "$(sed -n 3p out)" = "number  count" ] || fail "frequency as text: header '$(sed -n 3p out)'"
shows "frequency as CSV" 45 "number,count,report_kind,report_period," frequency --period 6-weeks --format csv
shows "frequency as JSON" 55 "{" frequency --period 1-year --format json
shows "regression" 6 "period,draws,hits,reg_factor,correlation,determination_percent,frequency_percent,expected_percent,line_start,line_end" regression --number 17 --format csv
shows "conjunction" 45 "number,together" conjunction --period 3-months --number 24 --format csv
shows "overdue" 45 "number,score,rating" overdue --format csv
shows "skipping since the first draw" 101 "skipped_draws,runs" skipping --number 5 --period all --format csv
shows "frequency chart up to a date" 45 "number,count" frequency-chart --date 1996-05-01 --format csv
shows "trend from a date" 98 "date,drawn,trend" trend --date 1996-05-01 --number 9 --format csv
shows "fair draw" 2 "period,draws,expected,chi_square,degrees_of_freedom,p_value,meaning" fair-draw --period all --format csv
grep -q '^"Since March 8, 1995",217,29.591,.*,fair-draw,all,"Since March 8, 1995",,1995-03-08,1997-04-02,217$' out || fail "fair draw: $(tail -1 out)"
# Every report in CSV and JSON, read back by Python's own readers: the scope is the
# same in every row and says the kind, the period, the number and the draws covered.
check_scope() {
  python3 - "$@" <<'PY' || fail "scope of $*: $(cat err)"
import csv, json, sys
csv_file, json_file, kind, period, number, first, last, draws = sys.argv[1:]
with open(csv_file, newline="") as f:
    rows = list(csv.DictReader(f))
with open(json_file) as f:
    report = json.load(f)
scopes = {tuple((k[7:], v) for k, v in row.items() if k.startswith("report_")) for row in rows}
assert len(scopes) == 1, scopes
scope = dict(scopes.pop())
expected = {"kind": kind, "period": period, "number": number, "first_draw": first, "last_draw": last, "draws": draws}
for key, value in expected.items():
    assert scope[key] == value, (key, scope[key], value)
    json_value = report[key]
    assert ("" if json_value is None else str(json_value)) == value, (key, json_value, value)
assert len(report["rows"]) == len(rows), (len(report["rows"]), len(rows))
assert scope["period_words"] == ("" if report["period_words"] is None else report["period_words"])
PY
}
while read -r kind options period number first last draws; do
  [ "$options" = "-" ] && options=
  options=${options//,/ }
  # shellcheck disable=SC2086 # the options are words
  "$program" report "$kind" $options --format csv > r.csv 2> err || fail "$kind as CSV: $(cat err)"
  # shellcheck disable=SC2086
  "$program" report "$kind" $options --format json > r.json 2> err || fail "$kind as JSON: $(cat err)"
  [ "$period" = "-" ] && period=
  [ "$number" = "-" ] && number=
  check_scope r.csv r.json "$kind" "$period" "$number" "$first" "$last" "$draws" 2> err
done <<'SCOPES'
frequency - 2-years - 1995-04-08 1997-04-02 208
frequency --period=6-weeks 6-weeks - 1997-02-22 1997-04-02 12
regression --number=17 - 17 1995-04-08 1997-04-02 208
conjunction --period=3-months,--number=24 3-months 24 1997-01-04 1997-04-02 26
overdue - - - 1995-04-08 1997-04-02 208
skipping --number=5,--period=all all 5 1995-03-08 1997-04-02 217
frequency-chart --date=1996-05-01 - - 1995-03-08 1996-05-01 121
trend --date=1996-05-01,--number=9 - 9 1996-05-01 1997-04-02 97
fair-draw --period=1-year 1-year - 1996-04-06 1997-04-02 104
numbers - all - 1995-03-08 1997-04-02 217
numbers --period=3-months,--sort=drawn 3-months - 1997-01-04 1997-04-02 26
SCOPES
rm -f r.csv r.json err

shows "numbers, the most drawn first" 45 "number,drawn,share_percent,expected,last_drawn,draws_since,longest_gap,mean_gap," numbers --sort drawn --format csv
[ "$(sed -n 2p out | cut -d, -f1-2)" = "7,40" ] || fail "numbers --sort drawn: the first row is $(sed -n 2p out)"
shows "numbers, the longest unseen first" 45 "number,drawn" numbers --period 6-weeks --sort draws_since --format csv
[ "$(sed -n 2p out | cut -d, -f1,6)" = "40,22" ] || fail "numbers --sort draws_since: the first row is $(sed -n 2p out)"

"$program" report frequency-chart --format csv > newest || fail "frequency chart without a date"
"$program" report frequency-chart --date 1997-04-02 --format csv > dated || fail "frequency chart at the newest draw"
cmp -s newest dated || fail "the frequency chart report does not start at the newest draw"

# A slashed date is read the one way that falls on a draw day: the report equals the
# one for the same date written YYYY-MM-DD.
while read -r kind slashed iso; do
  "$program" report "$kind" --date "$slashed" --format csv > slashed 2> err || fail "$kind --date $slashed: $(head -1 err)"
  "$program" report "$kind" --date "$iso" --format csv > iso || fail "$kind --date $iso"
  cmp -s slashed iso || fail "$kind --date $slashed is not the report of $iso"
done <<'DATES'
trend 01/05/1996 1996-05-01
trend 05/01/1996 1996-05-01
trend 25/05/1996 1996-05-25
trend 05/25/1996 1996-05-25
frequency-chart 04/03/1996 1996-04-03
frequency-chart 03/04/1996 1996-04-03
frequency-chart 09/09/1995 1995-09-09
DATES
rm -f slashed iso

"$program" report overdue --format json report.json || fail "a report to a file"
"$program" report overdue --format json > stdout.json
cmp -s report.json stdout.json || fail "the file differs from standard output"
rm -f report.json stdout.json out err newest dated


refused "no kind" 2 "report takes a kind" 
refused "unknown kind" 2 "unknown report 'patterns'" patterns r.txt
refused "unknown format" 2 "--format 'xml' is not one of text, csv, json" frequency --format xml r.txt
refused "a period the window lacks" 2 "--period 'all' is not a period the frequency report offers" frequency --period all r.txt
refused "a period where none is offered" 2 "the regression report takes no period" regression --period 1-year r.txt
refused "number 0" 2 "--number '0' is not a number 1..44" skipping --number 0 r.txt
refused "number 45" 2 "--number '45' is not a number 1..44" conjunction --number 45 r.txt
refused "a number where none is offered" 2 "the fair-draw report takes no number" fair-draw --number 3 r.txt
refused "not a date" 2 "--date 'soon'" trend --date soon r.txt
refused "after the newest draw" 2 "--date '1997-04-05' is not a draw the window offers" frequency-chart --date 1997-04-05 r.txt
refused "a slashed date, a draw day both ways" 2 "may be 1996-03-02 (day first) or 1996-02-03 (month first), both draw days; write it as YYYY-MM-DD" trend --date 02/03/1996 r.txt
refused "a slashed date, a draw day neither way" 2 "a draw day neither day first nor month first; write it as YYYY-MM-DD" frequency-chart --date 02/01/1996 r.txt
refused "a slashed date, day first past 12" 2 "the date \"13/05/1996\" is a Monday, not a draw day" trend --date 13/05/1996 r.txt
refused "a slashed date, month first past 12" 2 "the date \"05/13/1996\" is a Monday, not a draw day" trend --date 05/13/1996 r.txt
refused "a slashed date, no calendar day" 2 "is not a day of the calendar" trend --date 13/13/1996 r.txt
refused "a slashed date after the newest draw" 2 "--date '05/04/1997' is not a draw the window offers" frequency-chart --date 05/04/1997 r.txt
refused "a date where none is offered" 2 "the overdue report takes no date" overdue --date 1995-03-08 r.txt
refused "two files" 2 "at most one file" frequency r.txt r.csv
refused "sort by an unknown column" 2 "--sort 'drwn' is not a column of the numbers report; did you mean 'drawn'?" numbers --sort drwn r.txt
refused "sort by a column of another report" 2 "--sort 'count' is not a column of the numbers report; one of: number, drawn," numbers --sort count r.txt
refused "a missing folder" 1 "missing/r.txt: cannot be written" frequency missing/r.txt
# The check: a ticket, a file of tickets, and bad tickets refused whole.
subcommand=check
"$program" check 6 8 17 19 34 41 > out 2>&1 || fail "a check: $(head -3 out)"
[ "$(sed -n 2p out)" = "check report, Since March 8, 1995 (all): 217 draws, 1995-03-08 to 1997-04-02" ] \
  || fail "a check's title: $(sed -n 2p out)"
grep -q '^      6      1      0.000$' out || fail "the first draw's numbers matched no draw: $(cat out)"
grep -q '^1995-03-08        6  6 8 17 19 34 41$' out || fail "the six-number match is not listed: $(cat out)"
printf '# my tickets\n6 8 17 19 34 41\n\n1,2,3,4,5,6\n' > tickets.txt
"$program" check --file tickets.txt --period 1-year > out 2>&1 || fail "a ticket file: $(head -3 out)"
[ "$(grep -c '^ticket ' out)" -eq 2 ] || fail "a ticket file of two: $(cat out)"
printf '6 8 17 19 34 41\n1 2 3 4 5\n' > bad-tickets.txt
refused "five numbers" 2 "a ticket holds six numbers, not 5" 3 12 17 25 31
refused "seven numbers" 2 "a ticket holds six numbers, not 7" 3 12 17 25 31 40 41
refused "a number twice" 2 "the number 12 is on the ticket twice" 3 12 17 25 31 12
refused "number 0" 2 '"0" is not a number 1..44' 0 12 17 25 31 40
refused "number 45" 2 '"45" is not a number 1..44' 3 12 17 25 31 45
# A fault in a file's content is the file's, not the command line's.
refused "a bad line in the file" 1 "bad-tickets.txt:2: a ticket holds six numbers, not 5; nothing checked" --file bad-tickets.txt
printf '# nothing yet\n\n' > no-tickets.txt
refused "a file without a ticket" 1 "no-tickets.txt: holds no ticket; nothing checked" --file no-tickets.txt
refused "numbers and a file" 2 "six numbers or --file, not both" --file tickets.txt 1 2 3 4 5 6
refused "no ticket" 2 "check takes a ticket's six numbers, or --file" 
refused "a missing file" 1 "missing.txt: cannot be read" --file missing.txt
refused "a period it lacks" 2 "--period '2-weeks' is not a period the check offers" --period 2-weeks 1 2 3 4 5 6
rm -f tickets.txt bad-tickets.txt no-tickets.txt out
subcommand=report

if [ "$(id -u)" -eq 0 ]; then
  mkdir -m 555 readonly
  setpriv --reuid 65534 --regid 65534 --clear-groups env HOME="$work" XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work/runtime-nobody" "$program" report frequency readonly/r.txt > out 2>&1
  [ $? -eq 1 ] && grep -q "cannot be written" out || fail "a read-only folder: $(head -3 out)"
  [ -z "$(ls -A readonly)" ] || fail "a read-only folder holds: $(ls -A readonly)"
fi
# A full output is a device node of the test's own, never the system's /dev/full.
if [ "$(id -u)" -eq 0 ] && mknod full c 1 7; then
  "$program" report frequency > full 2> out
  [ $? -eq 1 ] && grep -q "standard output" out || fail "a full standard output: $(head -3 out)"
fi
echo "report command: all cases passed"
