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
# For the tests on a real X server: sets keys, which types and clicks there through
# XTest (x_keys.py), or ends the test as skipped, named NAME, where Xvfb or XTest is missing.
on_xvfb() {
  keys="/usr/bin/python3 $(realpath "$(dirname "${BASH_SOURCE[0]}")")/x_keys.py"
  command -v xvfb-run > /dev/null && command -v xwininfo > /dev/null || { echo "$1: skipped, no Xvfb"; exit 0; }
  [ -e /usr/lib/x86_64-linux-gnu/libXtst.so.6 ] || ls /usr/lib/*/libXtst.so.6 > /dev/null 2>&1 \
    || { echo "$1: skipped, no XTest library"; exit 0; }
}
