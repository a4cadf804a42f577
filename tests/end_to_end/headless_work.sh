# Sourced by the end-to-end tests of the headless commands: a fresh work folder that is
# the current folder, HOME and the user's data and runtime folders, no display at all,
# and fail MESSAGE. KEEP=1 keeps the folder for a look after a failure.
work=$(mktemp -d)
chmod 755 "$work"
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/runtime HOME=$work XDG_DATA_HOME=$work/data
mkdir -m 700 "$work/runtime"
fail() { echo "FAIL: $*"; exit 1; }
cd "$work" || exit 1

# refused NAME STATUS PATTERN ARGS...: `$program $subcommand ARGS` exits with STATUS, says
# PATTERN, and no file named like $written is left in the work folder.
refused() {
  local name=$1 status=$2 pattern=$3
  shift 3
  "$program" "$subcommand" "$@" > out 2>&1
  local rc=$?
  [ $rc -eq "$status" ] || fail "$name: status $rc, expected $status: $(head -3 out)"
  grep -qF -- "$pattern" out || fail "$name: no '$pattern' in: $(head -3 out)"
  [ -z "$(find "$work" -name "$written")" ] || fail "$name: a file was written: $(find "$work" -name "$written")"
}
