#!/usr/bin/env bash
# The performance table of docs/performance.md, from one run: every window's warm repaint as a
# ratio to one plain fill of the backing image (and in microseconds), then as ratios to
# that warm repaint its first paint (text cells empty), its first paint in a fresh program
# (no glyph kept either) and its repaint by the reference painter (none of the canvas's
# shortcuts, also in microseconds); the views that read the whole history on 217 and
# 9,000 draws, a picture written as PNG, the history file read at 217 and 9,359 draws, then start-up
# and peak memory beside the minimal Qt window (bench/startup.sh).
# Medians of REPETITIONS (default 10) runs of each benchmark.
#   bench/table.sh [BUILD_DIR]
set -eu
build=${1:-build}
repetitions=${REPETITIONS:-10}
here=$(dirname "$0")
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
"$build/bench/lotto_paint_bench" \
  --benchmark_filter='^(PlainFill|PaintWindow/|FirstPaintWindow/|FirstPaintWithoutGlyphs/|ReferencePaintWindow/|PaintOnHistory/|WritePicture)' \
  --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null | awk -F, '
  function ns(value, unit) { return unit == "ms" ? value * 1e6 : unit == "us" ? value * 1e3 : value }
  $1 ~ /_median"?$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
    label = $8; gsub(/"/, "", label)
    time[name] = ns($3, $5); caption[name] = label; order[++count] = name
  }
  END {
    fill = time["PlainFill"]
    printf "plain fill of the backing image: %.1f us\n\n", fill / 1e3
    print "| window | warm repaint / fill | first paint / warm repaint | first paint, no glyph kept / warm repaint | reference painter / warm repaint |"
    print "|---|---:|---:|---:|---:|"
    for (i = 1; i <= count; ++i) {
      name = order[i]
      if (name !~ /^PaintWindow\//) continue
      code = substr(name, length("PaintWindow/") + 1)
      printf "| %s | %.1fx (%.0f us) | %.1fx | %.1fx | %.1fx (%.0f us) |\n", caption[name], time[name] / fill, time[name] / 1e3,
        time["FirstPaintWindow/" code] / time[name], time["FirstPaintWithoutGlyphs/" code] / time[name],
        time["ReferencePaintWindow/" code] / time[name], time["ReferencePaintWindow/" code] / 1e3
    }
    split("11 frequency chart at the newest draw|12 trend graph from the first draw|9 skipping habit table over all draws",
          views, "|")
    print ""
    for (v = 1; v <= 3; ++v) {
      code = substr(views[v], 1, index(views[v], " ") - 1)
      printf "%s, 217 draws: %.1fx a fill; 9,000 draws: %.1fx\n", substr(views[v], index(views[v], " ") + 1),
        time["PaintOnHistory/" code "/217"] / fill, time["PaintOnHistory/" code "/9000"] / fill
    }
    printf "a 640 x 441 picture written as PNG: %.2f ms (Qt'"'"'s own writer: %.2f ms); at scale 2: %.2f ms (%.2f ms)\n",
      time["WritePicture/1"] / 1e6, time["WritePictureWithQt/1"] / 1e6, time["WritePicture/2"] / 1e6,
      time["WritePictureWithQt/2"] / 1e6
  }'
"$build/bench/lotto_history_bench" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
  --benchmark_format=csv 2>/dev/null | awk -F, '
  $1 ~ /_median"?$/ { name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); sub(/^HistoryRead\//, "", name)
                      printf "history file read, %s draws: %.2f ms\n", name, ($5 == "us" ? $3 / 1e3 : $5 == "ns" ? $3 / 1e6 : $3) }'
echo
bash "$here/startup.sh" "$build"
