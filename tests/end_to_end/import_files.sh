#!/usr/bin/env bash
# Results files of every shape imported from the command line into a data folder that
# holds a history: what each one adds, and every refusal, with the history checked byte
# for byte after it.
set -u
program=$1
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

# refuse NAME PATTERN ARGS...: status 1, the pattern, and the history as it was, byte for byte.
refuse() {
  local name=$1
  run "$name" 1 "$2" "${@:3}"
  cmp -s before.txt "$history" || fail "$name: the refused import changed the history file"
}

cd "$work"
# Draw 217, Saturday April 5, 1997, makes the history; 218 to 220 follow it.
printf '1997-04-05,3,12,17,25,31,40\n' > first.csv
printf '1997-04-09,1,2,3,4,5,6\r1997-04-12,1,2,3,4,5,7\r1997-04-16,1,2,3,4,5,8\r' > cr.csv
printf '1997-04-09,1,2,3,4,5,6\r1997-04-12,1,2,3,4,5,7\n\r\n1997-04-16,1,2,3,4,5,8' > mixed.csv
printf '1997-04-09,1,2,3,4,5,6\r\r1997-04-12,1,2,3,4,5,45\r' > cr-bad.csv
printf '1997-04-09,1,2,3,4,5,6\n"1997-04-12,1,2,3,4,5,7\n1997-04-16,1,2,3,4,5,8\n' > unclosed.csv
head -c 100000 /dev/zero | tr '\0' x > long.csv
yes 1 | head -c 16777214 > ones.csv

run "the first import" 0 "1 row: 0 already held, 1 new up to Saturday April 5, 1997" import first.csv
cp "$history" before.txt

run "CR-only line ends" 0 "3 rows: 0 already held, 3 new up to Wednesday April 16, 1997, 0 conflicting" \
  import --dry-run cr.csv
run "CR and LF mixed" 0 "3 rows: 0 already held, 3 new up to Wednesday April 16, 1997, 0 conflicting" \
  import --dry-run mixed.csv
cmp -s before.txt "$history" || fail "a dry run changed the history file"
refuse "a bad row after CR-only line ends" "cr-bad.csv:3: the number 45 lies outside 1..44; nothing imported" \
  import cr-bad.csv
refuse "a quoted field never closed" \
  "unclosed.csv:2: a quoted field opened on line 2 is never closed; nothing imported" import unclosed.csv
refuse "a line too long" "long.csv:1: the line is longer than 65536 characters" import long.csv
# AddressSanitizer reserves far more address space than any limit leaves, so the
# sanitizer build runs the file without one, and given the time its checks take over
# eight million lines read to the end.
limit=(ulimit -v 1500000)
seconds=20
ldd "$program" | grep -q libasan && limit=(true) && seconds=600
("${limit[@]}"; timeout "$seconds" "$program" import ones.csv > out 2>&1; echo $? > status)
[ "$(cat status)" -eq 1 ] || fail "16 MiB of tiny lines under a memory limit: status $(cat status): $(head -3 out)"
cmp -s before.txt "$history" || fail "16 MiB of tiny lines changed the history file"

run "an import with CR-only line ends" 0 "3 rows: 0 already held, 3 new up to Wednesday April 16, 1997" import cr.csv
tail -n 3 "$history" | cmp -s - <(printf '218 1997-04-09 1 2 3 4 5 6\n219 1997-04-12 1 2 3 4 5 7\n220 1997-04-16 1 2 3 4 5 8\n') \
  || fail "the CR-only rows are not the history's newest draws: $(tail -n 3 "$history")"
cp "$history" before.txt

# Published shapes and other kinds of file.
printf 'Draw Date,Winning Numbers,Bonus\r\n09-Apr-97,"1 2 3 4 5 6",7\r\n' > one-field.csv
printf 'Date\tN1\tN2\tN3\tN4\tN5\tN6\r\n1997-04-09\t1\t2\t3\t4\t5\t6\r\n' | iconv -f UTF-8 -t UTF-16 > unicode.txt
printf 'PK\003\004\024\000\000\000[Content_Types].xml xl/workbook.xml' > book.xlsx
printf '15,18,20,41,43,44,7,1997-04-09\n3,12,17,25,31,40,9,1997-04-12\n' > two-ways.csv
run "six numbers in one field" 0 "read date from column 1, numbers from column 2, column 3 left out" \
  import --dry-run one-field.csv
run "a spreadsheet's Unicode text" 0 "1 row: 1 already held, 0 new, 0 conflicting" \
  import --dry-run unicode.txt
refuse "a workbook" "book.xlsx: it is a spreadsheet workbook (.xlsx), not text; save it from the spreadsheet as CSV" \
  import book.xlsx
refuse "columns that fit two ways" "the six numbers may be in columns 1–6 or columns 2–7" import two-ways.csv
grep -qF -- "--columns says which" out || fail "columns that fit two ways: no pointer to --columns: $(cat out)"
run "standard input" 0 "standard input: 1 row: 1 already held" import --dry-run - < one-field.csv

# Round trips into fresh data folders: a history of 3,000 draws exported and imported from
# standard input, and the history file itself imported as a results file.
seq 221 2999 | awk '{ a = $1 % 38 + 1; print $1, a, a + 1, 40, 41, 42, 44 }' > later
awk '{ print "1995-03-08 + " int($1 / 2) * 7 + ($1 % 2) * 3 " days" }' later | date -f - +%F > later-dates
paste -d' ' later later-dates | awk '{ print $8 "," $2 "," $3 "," $4 "," $5 "," $6 "," $7 }' > later.csv
run "3,000 draws" 0 "2,779 rows: 0 already held, 2,779 new up to Saturday December 2, 2023" import later.csv
"$program" export | XDG_DATA_HOME=$work/piped "$program" import - > out 2>&1 || fail "export | import -: $(cat out)"
cmp -s "$history" "$work/piped/velmora-lotto-analyzer/draws.txt" || fail "export | import - changed the history"
XDG_DATA_HOME=$work/restored "$program" import "$history" > out 2>&1 || fail "importing draws.txt: $(cat out)"
grep -qF "read date from column 2, numbers from columns 3–8, column 1 left out" out || fail "draws.txt columns: $(cat out)"
cmp -s "$history" "$work/restored/velmora-lotto-analyzer/draws.txt" || fail "importing draws.txt changed the history"
echo "import files: ok"
