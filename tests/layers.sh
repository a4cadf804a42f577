#!/usr/bin/env bash
# Includes point downward only, and Qt stays in the Qt layer and the programs on it.
# The layers from the bottom up; a folder may include its own layer and those below.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(history analysis windowing views reports qt app)
status=0
for ((i = 0; i < ${#layers[@]}; ++i)); do
  folder=${layers[i]}
  [ -d "$folder" ] || continue
  allowed=" ${layers[*]:0:i+1} "
  while IFS= read -r line; do
    file=${line%%:*}
    included=${line#*\"}
    included=${included%%\"*}
    top=${included%%/*}
    case " ${layers[*]} " in *" $top "*) ;; *) continue ;; esac
    if [[ "$allowed" != *" $top "* ]]; then
      echo "$file includes $included, a layer above $folder"
      status=1
    fi
  done < <(grep -rHE '^#include "' --include='*.h' --include='*.cpp' "$folder" || true)
done
# Qt belongs to qt/ and what links it: app/, tools/, bench/ and the tests of the real frame.
while IFS= read -r file; do
  echo "$file includes Qt outside the Qt layer"
  status=1
done < <(grep -rlE '^#include <Q' --include='*.h' --include='*.cpp' history analysis windowing views reports tests/history tests/analysis tests/windowing tests/views tests/support 2>/dev/null || true)
exit $status
