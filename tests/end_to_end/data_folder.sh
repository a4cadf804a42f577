#!/usr/bin/env bash
# What lies in the data folder or around the program never costs the user a draw or
# the start: anything but a regular file in the history's place is refused at once;
# the user's files beside the history survive; a file that cannot be read stays in
# place; a size limit and a full disk fail the save with the system's reason and
# leave the old file; a relative XDG_DATA_HOME is ignored; no display is one sentence.
set -u
program=$1
tool=$2
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen HOME=$work/home XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
data=$XDG_DATA_HOME/velmora-lotto-analyzer
file=$data/draws.txt
mkdir -p "$HOME" "$data" && mkdir -m 700 "$XDG_RUNTIME_DIR"
fail() { echo "FAIL: $*"; exit 1; }
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid 65534 --regid 65534 --clear-groups)

# The steps that enter the draw after the newest one and save it, `saves` times.
pick() { echo "click $((41 * (($1 - 1) / 7) + 59)) $((39 * (($1 - 1) % 7) + 158));"; }
new_draws() {
  local steps="button 1006;"
  for save in $(seq "$1"); do
    steps+=" button 1022; button 1020;"
    for k in 0 1 2 3 4 5; do steps+=" $(pick $(((save + 7 * k) % 44 + 1)))"; done
    steps+=" button 1000;"
  done
  echo "$steps"
}
draws() { grep -c '^[0-9]' "$1"; }

# A named pipe, a link to one, a folder, a link to an endless device: the program
# starts at once on its built-in history and sets the thing aside.
for kind in fifo fifo-link folder device-link; do
  rm -rf "$data" && mkdir -p "$data"
  case $kind in
    fifo) mkfifo "$file" ;;
    fifo-link) mkfifo "$work/pipe-$kind" && ln -s "$work/pipe-$kind" "$file" ;;
    folder) mkdir "$file" ;;
    device-link) ln -s /dev/zero "$file" ;;
  esac
  timeout 10 "$program" --quit-after-first-frame; rc=$?
  [ $rc -eq 0 ] || fail "$kind in the history's place: the program ended with status $rc"
  [ -e "$file" ] || [ -L "$file" ] && fail "$kind in the history's place was not set aside"
  ls "$data"/draws.damaged-*.txt > /dev/null 2>&1 || fail "$kind was not kept"
done
rm -rf "$data" && mkdir -p "$data"
mkfifo "$file"
timeout 10 "$tool" --user-data -e "button 1006" > "$work/fifo.out" 2>&1 || fail "the tool on a FIFO: $(cat "$work/fifo.out")"
grep -q "cannot be used: it is not a regular file (a pipe, a device or a socket)" "$work/fifo.out" \
  || fail "the FIFO was not reported: $(cat "$work/fifo.out")"

# The user's files beside the history survive every start and save.
rm -rf "$data" && mkdir -p "$data"
"$tool" --user-data -e "$(new_draws 1)" > /dev/null || fail "writing a history"
for name in draws.txt.backup draws.txt.old123 draws.txt.2024-1 draws.txt.Ab12Cd notes.txt; do
  echo "the user's $name" > "$data/$name"
done
ls -A "$data" > "$work/beside.txt"
"$tool" --user-data -e "$(new_draws 2)" > "$work/beside.out" || fail "saving beside the user's files"
timeout 10 "$program" --quit-after-first-frame || fail "the program beside the user's files"
for name in draws.txt.backup draws.txt.old123 draws.txt.2024-1 draws.txt.Ab12Cd notes.txt; do
  [ "$(cat "$data/$name" 2>/dev/null)" = "the user's $name" ] || fail "$name did not survive"
done
ls -A "$data" | cmp -s - "$work/beside.txt" || fail "the folder changed: $(ls -A "$data")"
[ "$(draws "$file")" -eq 220 ] || fail "the saves beside the user's files were lost"

# A file the user cannot read is reported as such, stays where it is, and no save
# goes over it. Root reads anything, so this runs as another user.
if [ ${#as_user[@]} -gt 0 ]; then
  chown -R 65534:65534 "$HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
  cp "$file" "$work/before.txt"
  chmod 000 "$file"
  "${as_user[@]}" "$tool" --user-data -e "$(new_draws 1)" > "$work/unreadable.out" 2>&1 \
    || fail "the tool on an unreadable file: $(cat "$work/unreadable.out")"
  chmod 644 "$file"
  grep -q "^message: History file not used: The history file" "$work/unreadable.out" \
    && grep -q "cannot be used: it cannot be read (Permission denied)" "$work/unreadable.out" \
    || fail "the unreadable file was not reported: $(cat "$work/unreadable.out")"
  grep -q "damaged" "$work/unreadable.out" && fail "the unreadable file was called damaged"
  grep -q "^message: The draw was not saved to disk: The history file .* was not used when the analyzer started (it cannot be read" "$work/unreadable.out" \
    || fail "a save over the unreadable file was not refused: $(cat "$work/unreadable.out")"
  cmp -s "$work/before.txt" "$file" || fail "the unreadable file was changed or moved"
  ls "$data"/draws.damaged-*.txt > /dev/null 2>&1 && fail "the unreadable file was renamed"
fi

# A file size limit: the saves that would pass it fail with the reason, the program
# runs on, and the file on disk is the last one saved in full.
rm -rf "$data" && mkdir -p "$data"
(ulimit -f 7; "$tool" --user-data -e "$(new_draws 20)" > "$work/limit.out" 2>&1); rc=$?
[ $rc -eq 0 ] || fail "a size limit ended the program with status $rc"
grep -q "^message: The draw was not saved to disk: The history file .*draws.txt cannot be written: .*File too large" \
  "$work/limit.out" || fail "the size limit was not reported: $(cat "$work/limit.out")"
grep -q "the history file on disk is unchanged" "$work/limit.out" || fail "the message does not say the file is kept"
saved=$((217 + 20 - $(grep -c '^message: The draw was not saved' "$work/limit.out")))
[ "$(draws "$file")" -eq "$saved" ] || fail "the file holds $(draws "$file") draws, $saved were saved"
[ "$(ls -A "$data" | grep -vx versions)" = draws.txt ] || fail "failed saves left files: $(ls -A "$data")"
[ -z "$(ls -A "$data/versions" | grep -v ' before ')" ] || fail "failed saves left files: $(ls -A "$data/versions")"
"$tool" --user-data -e "button 1006" | grep -q '^message:' && fail "the last file saved is not whole"

# A full disk, on a small file system of its own where one can be mounted: the
# temporary file (or the version kept before it) fills it part way, the save fails with
# the system's reason.
if unshare -m true 2>/dev/null && [ "$(id -u)" -eq 0 ]; then
  rm -rf "$data" && mkdir -p "$data"
  unshare -m bash -c "mount -t tmpfs -o size=24k tmpfs '$data' && \"$tool\" --user-data -e \"$(new_draws 3)\" \
    > '$work/full.out' 2>&1; cp '$file' '$work/full.txt'; ls -A '$data' > '$work/full.ls'"
  grep -q "^message: The draw was not saved to disk: The history file .*draws.txt cannot be written: .*No space left on device" \
    "$work/full.out" || fail "the full disk was not reported: $(cat "$work/full.out")"
  grep -q "The analyzer keeps the draw while it runs; the history file on disk is unchanged" "$work/full.out" \
    || fail "the full disk message does not say the draw is kept"
  [ "$(grep -vx versions "$work/full.ls")" = draws.txt ] || fail "the full disk left files: $(cat "$work/full.ls")"
  saved=$((217 + 3 - $(grep -c '^message: The draw was not saved' "$work/full.out")))
  [ "$(draws "$work/full.txt")" -eq "$saved" ] || fail "after a full disk the file holds $(draws "$work/full.txt") draws"
else
  echo "full disk: no file system of its own can be mounted here; the size limit above takes the same path"
fi

# A relative XDG_DATA_HOME is ignored: the history goes under ~/.local/share.
mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" && XDG_DATA_HOME=relative "$tool" --user-data -e "$(new_draws 1)" > /dev/null) || fail "relative XDG_DATA_HOME"
[ -e "$work/elsewhere/relative" ] && fail "a relative XDG_DATA_HOME was used"
[ -f "$HOME/.local/share/velmora-lotto-analyzer/draws.txt" ] || fail "the history did not go under ~/.local/share"

# No display: one plain sentence and status 1, not Qt's abort.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" > "$work/nodisplay.out" 2> "$work/nodisplay.err"; rc=$?
[ $rc -eq 1 ] || fail "without a display the program ended with status $rc: $(cat "$work/nodisplay.err")"
[ "$(wc -l < "$work/nodisplay.err")" -eq 1 ] && grep -q "^lotto-analyzer: there is no display" "$work/nodisplay.err" \
  || fail "without a display the program said: $(cat "$work/nodisplay.err")"
echo "data folder: ok"
