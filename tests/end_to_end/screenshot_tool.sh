#!/usr/bin/env bash
# The screenshot tool renders windows reached by a script of steps into PNG files.
set -eu
tool=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$tool" -e "shot $out/main.png; button 1000; shot $out/frequency.png; button 1013; menu 12; shot $out/about.png"
for f in main frequency about; do
  [ -s "$out/$f.png" ] || { echo "FAIL: $f.png missing"; exit 1; }
  head -c 8 "$out/$f.png" | od -An -c | grep -q 'P   N   G' || { echo "FAIL: $f.png is no PNG"; exit 1; }
done
if "$tool" -e "button 9999" 2>/dev/null; then echo "FAIL: an unknown button was accepted"; exit 1; fi
echo "screenshot tool: ok"
