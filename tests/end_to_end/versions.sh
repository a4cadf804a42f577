#!/usr/bin/env bash
# Versions of the history from the command line: every change keeps one, restore
# and remove-newest change the history as asked and can be undone, and every
# refusal leaves the history byte for byte as it was.
set -u
source "$(dirname "$0")/held_lock.sh"
program=$1
source "$(dirname "$0")/sandbox.sh"
draws() { grep -c '^[0-9]' "$history"; }

# run NAME STATUS PATTERN ARGS...: the status and a pattern the output holds; after a
# refusal (a status other than 0) the history is byte for byte as it was.
run() {
  local name=$1 status=$2 pattern=$3
  shift 3
  [ -e "$history" ] && cp "$history" "$work/before.txt"
  timeout 20 "$program" "$@" > "$work/out" 2>&1
  local rc=$?
  [ $rc -eq "$status" ] || fail "$name: status $rc, expected $status: $(head -5 "$work/out")"
  [ -z "$pattern" ] || grep -qF -- "$pattern" "$work/out" || fail "$name: no '$pattern' in: $(head -5 "$work/out")"
  if [ "$status" -ne 0 ] && [ -e "$work/before.txt" ]; then
    cmp -s "$work/before.txt" "$history" || fail "$name: a refusal changed the history"
  fi
}

cd "$work"
run "no versions yet" 0 "no versions yet" versions
printf 'date,n1,n2,n3,n4,n5,n6\n1997-04-05,3,12,17,25,31,40\n1997-04-09,1,2,3,4,5,6\n1997-04-12,7,8,9,10,11,12\n' > results.csv
run "an import" 0 "saved to" import results.csv
cp "$history" imported.txt
run "the import's version" 0 "217  1997-04-02  import of results.csv" versions

run "a dry run names the draws" 0 "Saturday April 12, 1997: 7 8 9 10 11 12" remove-newest 2 --dry-run
cmp -s imported.txt "$history" || fail "a dry run changed the history"
run "remove the two newest" 0 "removing the 2 newest draws (1997-04-09 to 1997-04-12)" remove-newest 2
[ "$(draws)" -eq 218 ] || fail "the removal left $(draws) draws"
run "the removal's version" 0 "220  1997-04-12  removal of the 2 newest draws" versions
run "restore the newest version" 0 "restored the history as it was before removal" restore 1
cmp -s imported.txt "$history" || fail "restore did not give back the file byte for byte"
run "the restore is undoable" 0 "restore of the version of" versions
run "restore by name" 0 "" restore "$(ls "$data/versions" | grep ' before import of results.csv.txt$')"
[ "$(draws)" -eq 217 ] || fail "restoring the version before the import left $(draws) draws"

# Refusals: exit 2 for a mistake, 1 for a refused change; nothing changes.
run "remove none" 2 "a count of draws from 1 up, not '0'" remove-newest 0
run "remove a word" 2 "a count of draws from 1 up, not 'all'" remove-newest all
run "remove below the two years" 1 "so at most 9 can be removed; nothing removed" remove-newest 10
run "restore a path" 2 "not a path" restore "$work/imported.txt"
run "restore an unknown version" 2 "there is no version '99'" restore 99
run "restore with no version" 2 "restore takes one version" restore
damaged="2020-01-01T00-00-00 before import of damaged.csv.txt"
printf '0 1995-03-08 1 2 3\n' > "$data/versions/$damaged"
run "a damaged version is listed as such" 0 "cannot be used" versions
run "a damaged version is refused" 1 "the version $damaged, line 1 cannot be used" restore "$damaged"
rm "$data/versions/$damaged"

# The twenty-first change removes the oldest version and nothing else in the folder.
printf 'mine\n' > "$data/versions/notes.txt"
for _ in $(seq 12); do
  "$program" remove-newest > /dev/null 2>&1 && "$program" restore 1 > /dev/null 2>&1 || fail "a removal and its restore"
done
[ "$(ls "$data/versions" | grep -c ' before ')" -eq 20 ] || fail "$(ls "$data/versions" | grep -c ' before ') versions kept"
[ -e "$data/versions/notes.txt" ] || fail "the user's file in the versions folder went"

# A versions folder that cannot be written stops the change, for a user whom its mode binds.
if [ "$(id -u)" -eq 0 ]; then
  cp -r "$XDG_DATA_HOME" "$work/nobody-data" && chown -R 65534:65534 "$work/nobody-data"
  chmod 555 "$work/nobody-data/velmora-lotto-analyzer/versions"
  cp "$work/nobody-data/velmora-lotto-analyzer/draws.txt" "$work/nobody-before.txt"
  setpriv --reuid 65534 --regid 65534 --clear-groups env XDG_DATA_HOME="$work/nobody-data" \
    "$program" remove-newest > out 2>&1
  [ $? -eq 1 ] && grep -q "the version of it that lets the change be undone cannot be kept" out \
    || fail "a read-only versions folder: $(cat out)"
  cmp -s "$work/nobody-before.txt" "$work/nobody-data/velmora-lotto-analyzer/draws.txt" \
    || fail "a change went ahead without its version"
fi

# While the analyzer runs on the data folder, restore and remove-newest are refused.
QT_QPA_PLATFORM=offscreen "$program" & running=$!
for _ in $(seq 100); do held_lock "$data" $running && break; sleep 0.1; done
held_lock "$data" $running || fail "the analyzer took no lock"
run "restore while the analyzer runs" 1 "the analyzer (process $running) is running on the data folder" restore 1
run "remove while the analyzer runs" 1 "Nothing removed" remove-newest
kill $running; wait $running 2>/dev/null; running=

# The zone of the clock reorders nothing: 21 imports fourteen hours ahead of UTC, then
# one in UTC; the newest is listed first, restore 1 takes back only the last import, and
# an id names the same version after further changes.
export XDG_DATA_HOME=$work/zones
data=$XDG_DATA_HOME/velmora-lotto-analyzer history=$data/draws.txt
day=1997-04-02
for i in $(seq 22); do
  day=$(date -u -d "$day + 3 days" +%F); [ "$(date -u -d "$day" +%u)" = 6 ] || day=$(date -u -d "$day + 1 day" +%F)
  printf '%s,1,2,3,4,5,%d\n' "$day" $((6 + i)) >> zones.csv
  { echo 'date,n1,n2,n3,n4,n5,n6'; cat zones.csv; } > "r$i.csv"
done
for i in $(seq 21); do TZ=XXX-14 run "import $i fourteen hours ahead" 0 "saved to" import "r$i.csv"; done
id5=$(TZ=XXX-14 "$program" versions | awk '$NF == "r5.csv" { print $2 }')
[ -n "$id5" ] || fail "no id for the version before import 5"
TZ=UTC run "an import in UTC after them" 0 "saved to" import r22.csv
[ "$(draws)" -eq 239 ] || fail "22 imports left $(draws) draws"
TZ=UTC run "the UTC import's version is listed" 0 "import of r22.csv" versions
sed -n 2p "$work/out" | grep -q "^  1  v22 .*  238  .*import of r22.csv$" || fail "not first: $(sed -n 2p "$work/out")"
TZ=XXX-14 run "restore 1 takes back the last import only" 0 "before import of r22.csv (v22," restore 1
[ "$(draws)" -eq 238 ] || fail "restore 1 left $(draws) draws"
TZ=UTC run "the restore's own version is the newest" 0 "restore of the version of" versions
sed -n 2p "$work/out" | grep -q "^  1  v23 .*  239  .*restore of the version of" || fail "not first: $(sed -n 2p "$work/out")"
[ "$(ls "$data/versions" | grep -c ' before ')" -eq 20 ] || fail "$(ls "$data/versions" | grep -c ' before ') versions kept"
run "an id names the same version after further changes" 0 "before import of r5.csv ($id5," restore "$id5"
[ "$(draws)" -eq 221 ] || fail "restoring $id5 left $(draws) draws"
run "an unknown id" 2 "there is no version 'v99'" restore v99
echo "versions: ok"
