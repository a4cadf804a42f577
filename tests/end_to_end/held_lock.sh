# Sourced by the end-to-end tests. held_lock FOLDER [PID]: whether a process (the one
# given, or any) holds the analyzer's lock on the data folder FOLDER. Read from
# /proc/locks: probing with flock(1) would hold the lock for a moment itself, and a
# copy starting just then would take it for another copy's.
held_lock() {
  [ -d "$1" ] && grep -qE "FLOCK +ADVISORY +WRITE +${2:-[0-9]+} [0-9a-f]+:[0-9a-f]+:$(stat -c %i "$1") " /proc/locks
}
