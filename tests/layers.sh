#!/usr/bin/env bash
# Every include follows the graph in layers.txt: a folder includes its own headers and
# those of the folders its line names, and Qt's only where its line says Qt. A test
# folder tests/NAME may include what NAME may, NAME itself, and tests/support with what
# that may. .clang-tidy's header filter names exactly the graph's folders.
set -euo pipefail
cd "$(dirname "$0")/.."
declare -A below
folders=()
while read -r key rest; do
  key=${key%:}
  below[$key]=" $rest "
  [[ $key == */* ]] || folders+=("$key")
done < <(grep -E '^[a-z/]+:' layers.txt)

allowed_for() {
  local folder=$1
  if [[ -n ${below[$folder]+set} ]]; then
    local own=$folder
    [[ $folder == tests/* ]] && own="${folder#tests/} support ${below[tests/support]}"
    echo " $own ${below[$folder]} "
  elif [[ $folder == tests/* ]]; then
    local name=${folder#tests/}
    echo " $name ${below[$name]-} support ${below[tests/support]} "
  fi
}

status=0
known=" ${folders[*]} support "
check_folder() {
  local folder=$1 allowed
  allowed=$(allowed_for "$folder")
  while IFS= read -r line; do
    local file=${line%%:*} included=${line#*\"}
    included=${included%%\"*}
    local top=${included%%/*}
    [[ $known == *" $top "* ]] || continue
    if [[ $allowed == *" !$included "* ]]; then
      echo "$file includes $included, which layers.txt keeps out of $folder"
      status=1
    elif [[ $allowed != *" $top "* ]]; then
      echo "$file includes $included: layers.txt does not let $folder include $top"
      status=1
    fi
  done < <(grep -rHE '^#include "' --include='*.h' --include='*.cpp' "$folder" || true)
  if [[ $allowed != *" Qt "* ]]; then
    while IFS= read -r file; do
      echo "$file includes Qt: layers.txt does not let $folder include Qt"
      status=1
    done < <(grep -rlE '^#include <Q' --include='*.h' --include='*.cpp' "$folder" || true)
  fi
}

for folder in "${folders[@]}"; do
  [ -d "$folder" ] || { echo "layers.txt names $folder, which is not a folder"; status=1; continue; }
  check_folder "$folder"
done
for test_folder in tests/*/; do
  test_folder=${test_folder%/}
  case $test_folder in tests/end_to_end) continue ;; esac
  name=${test_folder#tests/}
  if [[ -z ${below[$name]+set} && -z ${below[$test_folder]+set} ]]; then
    echo "$test_folder tests no folder of layers.txt; give it a line of its own there"
    status=1
    continue
  fi
  check_folder "$test_folder"
done
for folder in */; do
  folder=${folder%/}
  case " ${folders[*]} tests docs resources cmake build " in *" $folder "*) continue ;; esac
  [[ $folder == build* ]] && continue
  if compgen -G "$folder/*.cpp" >/dev/null || compgen -G "$folder/*.h" >/dev/null; then
    echo "$folder holds code but has no line in layers.txt"
    status=1
  fi
done

filter="^(?!.*/build).*/($(IFS='|'; echo "${folders[*]}|tests"))/"
if ! grep -qxF "HeaderFilterRegex: '$filter'" .clang-tidy; then
  echo ".clang-tidy's HeaderFilterRegex should read: '$filter'"
  status=1
fi
exit $status
