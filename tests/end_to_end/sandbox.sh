# Sourced by the end-to-end tests: a folder of the test's own, removed when it ends
# (KEEP=1 keeps it), with the user's folders inside it, so no test reaches the real
# ones; no display. Sets work, data (the data folder), history (its draws.txt) and
# fail(); a process whose id is in $running is ended with the test.
work=$(mktemp -d)
chmod 755 "$work"
running=
trap '[ -n "$running" ] && kill $running 2>/dev/null; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/runtime HOME=$work XDG_DATA_HOME=$work/data
mkdir -m 700 "$work/runtime"
data=$XDG_DATA_HOME/velmora-lotto-analyzer
history=$data/draws.txt
fail() { echo "FAIL: $*"; exit 1; }
