#!/usr/bin/env bash
# Renders every window and dialog of the analyzer along walk.txt, at the screen scale
# factors 1, 2 and 1.5, into OUTDIR/1, OUTDIR/2 and OUTDIR/1.5. Two renderings of the
# same pictures compare byte for byte:
#   tools/screens/render.sh build/tools/lotto-screenshot /tmp/before
#   tools/screens/render.sh build/tools/lotto-screenshot /tmp/after
#   diff -r /tmp/before /tmp/after && echo "all equal"
set -eu
tool=$(realpath "$1")
out=$2
walk=$(realpath "$(dirname "$0")/walk.txt")
for scale in 1 2 1.5; do
  mkdir -p "$out/$scale"
  (cd "$out/$scale" && QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$scale "$tool" --seed 7 "$walk" >messages.txt)
done
echo "$(find "$out" -name '*.png' | wc -l) shots in $out"
