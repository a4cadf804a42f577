#!/usr/bin/env bash
# Every way out of the program keeps the user's history and the machine safe: outputs
# aimed at the history, at devices and FIFOs of the test's own, under a size limit;
# the history as a link, write-protected, in a folder that cannot be made; file names
# that are no UTF-8 or hold control characters. After every refusal the history must
# be byte for byte as it was. No real device is ever written: nodes are made here.
set -u
program=$1
source "$(dirname "$0")/sandbox.sh"
root=
[ "$(id -u)" -eq 0 ] && root=yes
as_nobody=(setpriv --reuid 65534 --regid 65534 --clear-groups)

# run NAME STATUS PATTERN ARGS...: the status, a pattern the output holds, and the
# history byte for byte as it was.
run() {
  local name=$1 status=$2 pattern=$3
  shift 3
  timeout 20 "$program" "$@" > "$work/out" 2>&1
  local rc=$?
  [ $rc -eq "$status" ] || fail "$name: status $rc, expected $status: $(head -5 "$work/out")"
  [ -z "$pattern" ] || grep -qF -- "$pattern" "$work/out" || fail "$name: no '$pattern' in: $(head -5 "$work/out")"
  cmp -s "$work/kept.txt" "$history" || fail "$name: the history file changed"
}

cd "$work"
printf 'date,n1,n2,n3,n4,n5,n6\n1997-04-05,3,12,17,25,31,40\n' > new.csv
"$program" import new.csv > out 2>&1 || fail "the first import: $(cat out)"
printf '# my own note\n' | cat - "$history" > with-note.txt && cp with-note.txt "$history"
cp "$history" kept.txt

# Outputs aimed at the history or at what the store keeps beside it.
ln -s "$history" link.csv
ln "$history" hard.csv
(cd "$data" && for output in "export" "report frequency" "picture main"; do
  "$program" $output draws.txt > "$work/out" 2>&1
  [ $? -eq 1 ] && grep -q "the analyzer's own draws.txt" "$work/out" || fail "$output draws.txt in the data folder: $(cat "$work/out")"
done)
cmp -s kept.txt "$history" || fail "an output in the data folder changed the history"
run "export onto the history's path" 1 "the analyzer's own draws.txt" export "$history"
run "report through a link to it" 1 "the analyzer's own draws.txt" report frequency link.csv
run "picture onto a hard link of it" 1 "the same file as the analyzer's own" picture main hard.csv
run "export onto the lock file" 1 "the analyzer's own draws.lock" export "$data/draws.lock"
run "export onto the data folder" 1 "it is a folder" export "$data"
[ -L link.csv ] || fail "the link to the history was replaced"

# Devices and FIFOs of the test's own are written in place and stay what they are.
if [ -n "$root" ]; then
  mknod null c 1 3 && mknod full c 1 7 || fail "mknod"
  for output in "export" "report frequency" "picture main"; do
    run "$output onto a null device" 0 "" $output null
    [ -c null ] || fail "$output replaced a device with a file"
    run "$output onto a full device" 1 "No space left on device" $output full
    [ -c full ] || fail "$output replaced a full device with a file"
  done
  printf 'date,n1,n2,n3,n4,n5,n6\n1997-04-09,1,2,3,4,5,6\n' > next.csv
  "$program" import next.csv > full 2> out
  [ $? -eq 1 ] && grep -q "nothing imported" out || fail "an import whose summary cannot be written: $(cat out)"
  cmp -s kept.txt "$history" || fail "an import whose summary could not be written saved anyway"
fi
mkfifo fifo
(cat fifo > from-fifo.csv) & reader=$!
run "export into a FIFO with a reader" 0 "" export fifo
wait $reader
[ -p fifo ] || fail "the FIFO was replaced"
grep -q '^1997-04-05,3,12,17,25,31,40$' from-fifo.csv || fail "the FIFO's reader got no export"
# What /dev/stdout is, a link to the process's own descriptor 1, made here.
ln -s /proc/self/fd/1 own-stdout
"$program" export own-stdout | grep -q '^1995-03-08,6,8,17,19,34,41$' || fail "export through a link to /proc/self/fd/1 into a pipe"
[ -L own-stdout ] || fail "the link to standard output was replaced"
"$program" picture main - > dash.png 2> out || fail "picture -: $(cat out)"
[ "$(head -c 4 dash.png | od -An -c | tr -d ' ')" = "211PNG" ] || fail "picture - wrote no PNG to standard output"
[ -e ./- ] && fail "picture - wrote a file named -"

# Without a runtime folder a picture says nothing of it: the command needs none.
env -u XDG_RUNTIME_DIR "$program" picture main quiet.png > out 2>&1 || fail "a picture without XDG_RUNTIME_DIR: $(cat out)"
[ -s out ] && fail "a picture without XDG_RUNTIME_DIR said: $(cat out)"

# A size limit fails every output with the system's reason and leaves no file.
# The messages go through a pipe, which no size limit binds.
for output in "export" "report frequency" "picture main"; do
  (ulimit -f 0; exec "$program" $output limited.out) 2>&1 | cat > out
  [ "${PIPESTATUS[0]}" -eq 1 ] && grep -q "File too large" out || fail "$output under a size limit: $(cat out)"
  [ -e limited.out ] && fail "$output under a size limit left a file"
done
ls -A | grep -q '^\.lotto-analyzer-' && fail "a failed output left its temporary file"

# Leftovers of a killed output are removed by the next output into the folder once
# their program is gone; the user's files stay.
sh -c 'exit 0' & gone=$!; wait $gone
touch ".lotto-analyzer-$gone-abcdef" "picture.png.part-$gone-0" ".lotto-analyzer-mine"
run "a picture beside leftovers" 0 "" picture main picture.png
[ -e ".lotto-analyzer-$gone-abcdef" ] || [ -e "picture.png.part-$gone-0" ] && fail "a dead output's leftover stayed"
[ -e .lotto-analyzer-mine ] || fail "a file of the user's was removed"

# File names as given: no UTF-8, control characters, very long.
run "export to a name that is no UTF-8" 0 "" export $'caf\xe9.csv'
[ -e $'caf\xe9.csv' ] || fail "the export did not write the name it was given"
run "import from a name that is no UTF-8" 0 "nothing to import" import $'caf\xe9.csv'
run "a control character in a name" 1 'x\x1B[31m/a.csv: cannot be written' export $'x\e[31m/a.csv'
grep -q $'\e' out && fail "a control character reached the terminal"
run "a long name" 0 "" picture main "$(printf 'p%.0s' $(seq 250)).png"
run "a scale that is no number" 2 "--scale 'nan' is not a scale" picture main --scale nan x.png

# The history file as a link whose target is missing (a drive not connected).
mkdir -p "$work/dangling/velmora-lotto-analyzer"
ln -s "$work/stick/lotto/draws.txt" "$work/dangling/velmora-lotto-analyzer/draws.txt"
for command in "import new.csv" "export"; do
  XDG_DATA_HOME=$work/dangling "$program" $command > out 2>&1
  [ $? -eq 1 ] && grep -q "is a link to $work/stick/lotto/draws.txt, which is not there" out \
    || fail "$command on a dangling link: $(cat out)"
  [ -L "$work/dangling/velmora-lotto-analyzer/draws.txt" ] || fail "$command replaced the dangling link"
done

# The environment: a data folder that cannot be made says why and is never made at the root.
touch plain-file
XDG_DATA_HOME=$work/plain-file "$program" import new.csv > out 2>&1
[ $? -eq 1 ] && grep -q "plain-file is a file, not a folder" out || fail "XDG_DATA_HOME naming a file: $(cat out)"
if [ -n "$root" ]; then
  mkdir -m 000 locked
  "${as_nobody[@]}" env XDG_DATA_HOME="$work/locked/data" "$program" import new.csv > out 2>&1
  [ $? -eq 1 ] && grep -q "Permission denied" out || fail "a parent folder of mode 000: $(cat out)"
  # nobody's home is /nonexistent, below a root folder nobody may not write.
  "${as_nobody[@]}" env -u HOME -u XDG_DATA_HOME "$program" import new.csv > out 2>&1
  [ $? -eq 1 ] && grep -q "cannot be used" out || fail "no HOME and no XDG_DATA_HOME: $(cat out)"
  [ -e /.local/share/velmora-lotto-analyzer ] && fail "a data folder was made at the root"

  # A write-protected history is refused, not replaced, for a user whom its mode binds.
  mkdir -p nobody-data/velmora-lotto-analyzer
  cp kept.txt nobody-data/velmora-lotto-analyzer/draws.txt
  chmod 444 nobody-data/velmora-lotto-analyzer/draws.txt
  chown -R 65534:65534 nobody-data
  printf 'date,n1,n2,n3,n4,n5,n6\n1997-04-09,1,2,3,4,5,6\n' > next.csv
  chmod 644 next.csv
  "${as_nobody[@]}" env XDG_DATA_HOME="$work/nobody-data" "$program" import next.csv > out 2>&1
  [ $? -eq 1 ] && grep -q "write-protected" out || fail "an import over a write-protected history: $(cat out)"
  cmp -s kept.txt nobody-data/velmora-lotto-analyzer/draws.txt || fail "a write-protected history was replaced"
fi
# Two imports at once: the one that finds the folder held names the other import. A
# stand-in holds the lock as an import would, with "import" among its arguments.
python3 -c 'import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDONLY)
fcntl.flock(fd, fcntl.LOCK_EX)
open(sys.argv[2], "w").close()
time.sleep(20)' "$data" "$work/holding" import & holder=$!
for _ in $(seq 100); do [ -e "$work/holding" ] && break; sleep 0.1; done
printf 'date,n1,n2,n3,n4,n5,n6\n1997-04-09,1,2,3,4,5,6\n' > next.csv
run "an import while another one saves" 1 "'lotto-analyzer import' (process $holder) is changing the history in the data folder" import next.csv
kill $holder; wait $holder 2>/dev/null
echo "outputs: ok"
