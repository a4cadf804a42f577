#!/usr/bin/env bash
# The bash completion offers what the program's help lists: every command, every
# command's options, the kinds of report, the windows, the periods, the formats and
# the numbers report's columns.
set -u
program=$1
completion=$2
source "$(dirname "$0")/headless_work.sh"
# shellcheck source=/dev/null
source "$completion"

# offered WORDS...: what the completion offers for the last word of `lotto-analyzer WORDS`,
# the program typed as $typed (its name unless set).
offered() {
  COMP_WORDS=("${typed:-lotto-analyzer}" "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _lotto_analyzer
  printf '%s\n' "${COMPREPLY[@]}" | sort -u | tr '\n' ' '
}
sorted() { tr ' ,' '\n\n' | grep -v '^$' | sort -u | tr '\n' ' '; }
# The help text with Qt's wrapped lines joined.
help_of() { "$program" "$@" --help 2>/dev/null | tr '\n' ' ' | tr -s ' '; }
# The long options a help text lists.
options_of() { "$program" "$@" --help 2>/dev/null | grep -oE '^  (-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+' | sorted; }
same() { [ -n "$3" ] || fail "$1: the help lists nothing"; [ "$2" = "$3" ] || fail "$1: the completion offers '$2', the help lists '$3'"; }

commands=$("$program" --help | sed -n '/^Commands:/,/^$/p' | grep -oE '^  [a-z-]+' | sorted)
[ -n "$commands" ] || fail "the help lists no commands"
same "commands" "$(offered '' | tr ' ' '\n' | grep -E '^[a-z-]+$' | grep -vxF -e "$(ls -A)" | sorted)" "$commands"
same "the program's options" "$(offered --)" "$(options_of)"
for command in $commands; do
  same "$command's options" "$(offered "$command" --)" "$(options_of "$command")"
done
kinds=$(help_of report | grep -oE 'KIND +One of: [^.]*\.' | sed 's/.*One of: //; s/\.$//' | sorted)
same "kinds" "$(offered report '')" "$kinds"
windows=$(help_of picture | grep -oE 'WINDOW +One of: [^.]*\.' | sed 's/.*One of: //; s/\.$//' | sorted)
same "windows" "$(offered picture '')" "$windows"
periods=$(help_of report | grep -oE 'The period: [^(]*' | sed 's/The period: //; s/ or / /' | sorted)
same "periods" "$(offered report frequency --period '')" "$periods"
same "formats" "$(offered report frequency --format '')" "$(help_of report | grep -oE 'text \(aligned columns\), csv or json' | sed 's/ (aligned columns)//; s/ or / /' | sorted)"
columns=$("$program" report numbers --format csv | head -1 | tr ',' '\n' | grep -v '^report_' | sorted)
same "columns" "$(offered report numbers --sort '')" "$columns"
same "the status's formats" "$(offered status --format '')" "$(help_of status | grep -oE 'text \(a line per fact\) or json' | sed 's/ (a line per fact)//; s/ or / /' | sorted)"
same "a kind begun" "$(offered report freq)" "frequency frequency-chart "

# restore: the ids of the kept versions, as the program the user typed lists them.
typed=$program
[ -z "$(offered restore '' | tr -d ' ')" ] || fail "restore offers ids without versions"
for day in 05 09 12; do
  printf 'date,n1,n2,n3,n4,n5,n6\n1997-04-%s,1,2,3,4,5,6\n' "$day" > "r$day.csv"
  [ "$day" = 05 ] || printf '1997-04-05,1,2,3,4,5,6\n' >> "r$day.csv"
  [ "$day" = 12 ] && printf '1997-04-09,1,2,3,4,5,6\n' >> "r$day.csv"
  "$program" import "r$day.csv" > /dev/null 2>&1 || fail "an import for the versions"
done
ids=$("$program" versions | awk 'NR > 1 { print $2 }' | sorted)
same "the ids of restore" "$(offered restore '')" "$ids"
same "an id begun" "$(offered restore v2)" "v2 "
echo "completion: all cases passed"
