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
