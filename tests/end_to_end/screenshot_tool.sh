#!/usr/bin/env bash
# The screenshot tool renders windows reached by a script of steps into PNG files.
set -eu
tool=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$tool" -e "shot $out/main.png; button 1000; shot $out/frequency.png; button 1013; menu 12; shot $out/about.png; key Escape; menu 110; shot $out/help.png; key Enter; shot $out/closed.png"
for f in main frequency about help closed; do
  [ -s "$out/$f.png" ] || { echo "FAIL: $f.png missing"; exit 1; }
  head -c 8 "$out/$f.png" | od -An -c | grep -q 'P   N   G' || { echo "FAIL: $f.png is no PNG"; exit 1; }
done
# A shot of an open dialog shows the dialog; once a key has closed it, the window again.
width() { od -An -tu1 -j16 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }
[ "$(width "$out/main.png")" -eq 640 ] || { echo "FAIL: main.png is $(width "$out/main.png") wide"; exit 1; }
for f in about help; do
  [ "$(width "$out/$f.png")" -lt 640 ] || { echo "FAIL: $f.png shows no dialog"; exit 1; }
done
[ "$(width "$out/closed.png")" -eq 640 ] || { echo "FAIL: the help dialog stayed open"; exit 1; }
if "$tool" -e "button 9999" 2>/dev/null; then echo "FAIL: an unknown button was accepted"; exit 1; fi
echo "screenshot tool: ok"
