#!/usr/bin/env bash
# Start-up to the first painted frame and peak memory: the analyzer beside a minimal
# Qt Widgets program with one empty 640 x 480 window, each started RUNS times
# (default 20) offscreen, timed by the clock,
# peak memory (maximum resident set) from /usr/bin/time.
#   bench/startup.sh [BUILD_DIR]
set -eu
build=${1:-build}
runs=${RUNS:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} XDG_RUNTIME_DIR=$work/runtime XDG_DATA_HOME=$work/data
mkdir -m 700 "$work/runtime"

measure() { # program -> "mean_ms peak_kib"
  local total=0 peak=0
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$work/time" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    read -r kib < "$work/time"
    total=$((total + (end - start) / 1000))
    [ "$kib" -gt "$peak" ] && peak=$kib
  done
  echo "$(echo "scale=2; $total / $runs / 1000" | bc) $peak"
}

read -r floor_ms floor_kib < <(measure "$build/bench/minimal_qt_window")
read -r app_ms app_kib < <(measure "$build/lotto-analyzer" --quit-after-first-frame)
printf '%-28s %10s %12s\n' "program" "start ms" "peak KiB"
printf '%-28s %10s %12s\n' "minimal Qt window" "$floor_ms" "$floor_kib" "analyzer" "$app_ms" "$app_kib"
printf 'ratio: start-up %.2f x, peak memory %.2f x\n' \
  "$(echo "$app_ms / $floor_ms" | bc -l)" "$(echo "$app_kib / $floor_kib" | bc -l)"
