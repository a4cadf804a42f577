#!/usr/bin/env bash
# The commands as whole processes beside their floors, on the largest history (9,359
# draws) in a data folder of their own, started in turn RUNS times (default 20), so all
# see the same load; the medians of the clock times and of peak memory (maximum resident
# set, from /usr/bin/time):
# - --version, report frequency, check, export and versions (without versions kept)
#   against build/bench/minimal_qt_core, a bare QCoreApplication that exits;
# - versions with 20 versions kept against versions with none;
# - restore of a version against its floor, what it must write: two copies of the
#   history (the version it keeps and the file), each flushed with sync -f.
#   bench/commands.sh [BUILD_DIR] [FLOOR_BUILD_DIR]
# FLOOR_BUILD_DIR (default BUILD_DIR) holds bench/minimal_qt_core, so an older program
# can be measured against the same floor.
set -eu
build=${1:-build}
floors=${2:-$build}
runs=${RUNS:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime HOME=$work
mkdir -m 700 "$work/runtime"
program=$(realpath "$build/lotto-analyzer")
floor=$(realpath "$floors/bench/minimal_qt_core")

# A data folder holding a history of 9,359 draws and, with "kept", 20 versions of it.
make_data() { # folder kept|none
  mkdir -p "$1/velmora-lotto-analyzer"
  awk 'BEGIN {
    split("31 28 31 30 31 30 31 31 30 31 30 31", length_of)
    year = 1995; month = 3; day = 8
    for (index_ = 0; index_ < 9359; ++index_) {
      first = index_ % 38 + 1
      printf "%d %04d-%02d-%02d %d %d 40 41 42 44\n", index_, year, month, day, first, first + 1
      day += index_ % 2 == 0 ? 3 : 4
      days = length_of[month] + (month == 2 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0))
      if (day > days) { day -= days; if (++month > 12) { month = 1; ++year } }
    }
  }' > "$1/velmora-lotto-analyzer/draws.txt"
  if [ "$2" = kept ]; then
    for _ in $(seq 10); do
      XDG_DATA_HOME=$1 "$program" remove-newest > /dev/null
      XDG_DATA_HOME=$1 "$program" restore 1 > /dev/null
    done
  fi
}
make_data "$work/none" none
make_data "$work/kept" kept
history_bytes=$work/kept/velmora-lotto-analyzer/draws.txt

once() { # name data-folder program... -> appends "microseconds kib" to $work/NAME
  local name=$1 data=$2 start end kib
  shift 2
  start=$(date +%s%N)
  XDG_DATA_HOME=$data /usr/bin/time -f '%M' -o "$work/time" "$@" > /dev/null 2>&1 || true
  end=$(date +%s%N)
  read -r kib < "$work/time"
  echo "$(((end - start) / 1000)) $kib" >> "$work/$name"
}

# The floor of a restore: the two copies it writes, each flushed.
copy_floor() {
  cp "$history_bytes" "$work/copy1" && sync -f "$work/copy1"
  cp "$history_bytes" "$work/copy2" && sync -f "$work/copy2"
}

for _ in $(seq "$runs"); do
  once floor "$work/none" "$floor"
  once version "$work/none" "$program" --version
  once report "$work/none" "$program" report frequency
  once check "$work/none" "$program" check "1 2 3 4 5 6"
  once export "$work/none" "$program" export
  once versions "$work/none" "$program" versions
  once versions20 "$work/kept" "$program" versions
  once copies "$work/none" bash -c "$(declare -f copy_floor); history_bytes=$history_bytes work=$work copy_floor"
  # The newest version always differs from the file: it is what the last restore replaced.
  once restore "$work/kept" "$program" restore 1
done

median() { # name column -> median of that column
  sort -n -k "$2" "$work/$1" | awk -v column="$2" '{ values[NR] = $column } END { print values[int((NR + 1) / 2)] }'
}
ms() { echo "scale=2; $(median "$1" 1) / 1000" | bc; }
row() { # label name floor-name
  printf '| %s | %s ms, %s KiB | %.2fx | %.2fx |\n' "$1" "$(ms "$2")" "$(median "$2" 2)" \
    "$(echo "$(median "$2" 1) / $(median "$3" 1)" | bc -l)" "$(echo "$(median "$2" 2) / $(median "$3" 2)" | bc -l)"
}
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg); medians of $runs runs"
echo "floor, a bare QCoreApplication: $(ms floor) ms, $(median floor 2) KiB; two copies with their syncs: $(ms copies) ms"
echo
echo "| command | time, peak memory | time / floor | memory / floor |"
echo "|---|---:|---:|---:|"
row "--version" version floor
row "report frequency" report floor
row "check" check floor
row "export" export floor
row "versions, none kept" versions floor
row "versions, 20 kept, against none kept" versions20 versions
row "restore, against two copies with their syncs" restore copies
