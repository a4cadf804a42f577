#!/usr/bin/env bash
# The man page lists the windows of a picture, the kinds of report and the periods as
# the program's help lists them, in the same order.
set -u
program=$1
page=$2
source "$(dirname "$0")/headless_work.sh"

# The help text with Qt's wrapped lines joined.
help_of() { "$program" "$@" --help 2>/dev/null | tr '\n' ' ' | tr -s ' '; }
listed() { sed 's/.*One of: //; s/\.$//; s/,//g'; }
# The words of the roff lines from the first line matching FROM to the next matching TO.
page_words() {
  sed -n "/$1/,/$2/p" "$page" | sed -n "$3" | sed 's/\\-/-/g; s/"[^"]*"//g; s/^\.B[R]* //; s/[,.]//g' | tr -s ' \n' '  ' |
    sed 's/^ //; s/ $//'
}
same() { [ -n "$3" ] || fail "$1: the help lists nothing"; [ "$2" = "$3" ] || fail "$1: the man page lists '$2', the help lists '$3'"; }

windows=$(help_of picture | grep -oE 'WINDOW +One of: [^.]*\.' | listed)
same "windows" "$(page_words '^\.BI picture ' '^The picture equals' '/^\.BR /p')" "$windows"
kinds=$(help_of report | grep -oE 'KIND +One of: [^.]*\.' | listed)
same "kinds" "$(page_words '^\.BI report ' '^Every report says' '/^\.B [a-z]/p')" "$kinds"
periods=$(help_of report | grep -oE 'The period: [^(]*' | sed 's/The period: //; s/ or / /; s/,//g; s/ *$//')
same "periods" "$(page_words '^\.BI \\-\\-period ' '^\.TP' '/^\.BR\{0,1\} /p')" "$periods"

# The exit statuses: the one table --help lists, which the man page's EXIT STATUS and the
# README's table follow, each status opening with the same words and none besides.
readme=$(dirname "$page")/../README.md
statuses=$("$program" --help | sed -n '/^Exit status:$/,/^$/s/^  \([0-9]\)  \(.*\)$/\1|\2/p')
[ "$(printf '%s\n' "$statuses" | grep -c .)" -eq 3 ] || fail "the help lists no three exit statuses: '$statuses'"
page_statuses=$(sed -n '/^\.SH EXIT STATUS/,/^\.SH [^E]/p' "$page" | sed 's/\\-/-/g' |
  awk '/^\.B [0-9]$/ { code = $2; next } /^\./ { code = "" } code != "" { text[code] = text[code] (text[code] == "" ? "" : " ") $0 }
       END { for (code in text) print code "|" text[code] }' | sort)
readme_statuses=$(sed -n '/^| status | meaning |$/,/^$/s/^| \([0-9]\) | \(.*\) |$/\1|\2/p' "$readme")
for listed in "man page|$page_statuses" "README|$readme_statuses"; do
  where=${listed%%|*}
  entries=${listed#*|}
  [ "$(printf '%s\n' "$entries" | grep -c .)" -eq 3 ] || fail "the $where lists other exit statuses than 0, 1 and 2: '$entries'"
  while IFS='|' read -r code meaning; do
    text=$(printf '%s\n' "$entries" | sed -n "s/^$code|//p")
    first=$(printf '%s' "${text:0:1}" | tr '[:upper:]' '[:lower:]')
    case "$first${text:1}" in
      "$meaning"*) ;;
      *) fail "the $where says of exit status $code '$text', the help '$meaning'" ;;
    esac
  done <<< "$statuses"
done
echo "man page: all cases passed"
