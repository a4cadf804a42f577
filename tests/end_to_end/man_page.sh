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
echo "man page: all cases passed"
