#!/usr/bin/env bash
# A results file named on the command line (a desktop's "Open with") is imported by the
# name's own bytes: by the start it is given to, or handed over by a second start to the
# copy that runs, whatever bytes the name holds (a newline, bytes that are no UTF-8). On
# a real X server (Xvfb), where Return confirms the import dialog; skipped without it.
set -u
source "$(dirname "$0")/sandbox.sh"
program=$1
on_xvfb "handed over"

cd "$work"
mkdir elsewhere
new='217 1997-04-05 3 12 17 25 31 40'
printf 'date,n1,n2,n3,n4,n5,n6\n1997-04-05,3,12,17,25,31,40\n' > new.csv
for name in $'r\xe9sultats.csv' $'x\nfoo' $'tab\tand \\ backslash.csv'; do cp new.csv "$name"; done
# The name before the newline is a results file of its own, with other numbers.
printf 'date,n1,n2,n3,n4,n5,n6\n1997-04-05,1,2,3,4,5,6\n' > x

# run NAME STATUS LAST ARGS...: the start given ARGS (the first one, or with
# handing=second a second start beside it) ends with STATUS once the import dialog is
# confirmed, and the history file's last line is LAST.
run() {
  local name=$1 status=$2 last=$3
  shift 3
  rm -rf "$data" "$work/rc"
  timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    keys=$1; handing=$2; program=$3; shift 3
    window() { for _ in $(seq 100); do xwininfo -root -tree 2>/dev/null | grep -q "$1" && return 0; sleep 0.1; done; return 1; }
    if [ "$handing" = first ]; then
      "$program" "$@" 2> given.err & first=$!
    else
      # In another folder: a relative name is the second start'"'"'s.
      (cd elsewhere && exec "$program" 2> ../first.err) & first=$!
      window Velmora
      "$program" "$@" 2> given.err; echo "$?" > rc
    fi
    window "Import Results" && sleep 0.5 && $keys Return sleep0.5
    $keys click400,400 Control_L+q sleep1
    kill -0 $first 2>/dev/null && kill $first
    wait $first; rc=$?
    [ "$handing" = first ] && echo "$rc" > rc
  ' sh "$keys" "$handing" "$program" "$@" > xvfb.out 2>&1
  [ "$(cat rc 2>/dev/null)" = "$status" ] || fail "$name: status $(cat rc 2>/dev/null), expected $status: $(cat given.err)"
  [ -s given.err ] && fail "$name: the start given the file said: $(cat given.err)"
  local held=none
  [ -e "$history" ] && held=$(tail -1 "$history")
  [ "$held" = "$last" ] || fail "$name: the history ends with '$held', not '$last'"
}

handing=first
run "a name that is no UTF-8" 0 "$new" $'r\xe9sultats.csv'
handing=second
run "a name that is no UTF-8, handed over" 0 "$new" $'r\xe9sultats.csv'
run "a newline in the name, handed over: that file, not the one before it" 0 "$new" $'x\nfoo'
run "an absolute name with a tab and a backslash, handed over" 0 "$new" "$work/"$'tab\tand \\ backslash.csv'
echo "handed over: ok"
