#!/usr/bin/env bash
# Start-up to the first painted frame and peak memory: the analyzer beside a minimal
# Qt Widgets program with one empty 640 x 480 window, started in turn RUNS times
# (default 20) offscreen, so both see the same load; the medians of the clock times and
# of peak memory (maximum resident set, from /usr/bin/time).
#   bench/startup.sh [BUILD_DIR]
set -eu
build=${1:-build}
runs=${RUNS:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/data
mkdir -m 700 "$work/runtime"

once() { # file program... -> appends "microseconds kib" to file
  local file=$1 start end kib
  shift
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$work/time" "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  read -r kib < "$work/time"
  echo "$(((end - start) / 1000)) $kib" >> "$file"
}

median() { # file column -> median of that column
  sort -n -k "$2" "$1" | awk -v column="$2" '{ values[NR] = $column } END { print values[int((NR + 1) / 2)] }'
}

for _ in $(seq "$runs"); do
  once "$work/floor" "$build/bench/minimal_qt_window"
  once "$work/app" "$build/lotto-analyzer" --quit-after-first-frame
done
floor_ms=$(echo "scale=2; $(median "$work/floor" 1) / 1000" | bc)
app_ms=$(echo "scale=2; $(median "$work/app" 1) / 1000" | bc)
floor_kib=$(median "$work/floor" 2)
app_kib=$(median "$work/app" 2)
printf '%-28s %10s %12s\n' "program" "start ms" "peak KiB"
printf '%-28s %10s %12s\n' "minimal Qt window" "$floor_ms" "$floor_kib" "analyzer" "$app_ms" "$app_kib"
printf 'ratio: start-up %.2f x, peak memory %.2f x\n' \
  "$(echo "$app_ms / $floor_ms" | bc -l)" "$(echo "$app_kib / $floor_kib" | bc -l)"
