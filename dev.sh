#!/usr/bin/env bash
# Set-up, build and run for a Debian 12 machine.
#   ./dev.sh run    install what is missing, build, start the analyzer
#   ./dev.sh test   install what is missing, build, run the whole test suite headless
#   ./dev.sh format [--check]  rewrite the project's C++ in the house layout (.clang-format);
#                   --check only lists the files that are not in it
#   ./dev.sh check  the deeper checks CI adds: the code's layout against .clang-format, the
#                   suite under AddressSanitizer and UndefinedBehaviorSanitizer, clang-tidy over
#                   the project's code, the desktop entry and AppStream metainfo validated, and
#                   a minute each of fuzzing the history file reader and the results import
#   ./dev.sh fuzz [SECONDS]  replay the fuzz corpora, then fuzz each target for SECONDS (default 60)
#   ./dev.sh package         build the Debian package, install it, start it once
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          googletest libgtest-dev libbenchmark-dev fonts-dejavu-core xvfb xauth x11-utils
          clang-14 clang-tidy-14 clang-format-14 libclang-rt-14-dev dpkg-dev time bc
          libspng-dev libboost-dev libcsv-dev desktop-file-utils appstream poppler-utils fonttools)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
  local preset=$1
  cmake --preset "$preset" -G Ninja >/dev/null
  cmake --build --preset "$preset"
}

tidy() {
  echo "clang-tidy over the project's code"
  # The folders of layers.txt, and the tests.
  local folders
  folders=$(grep -oE '^[a-z]+:' layers.txt | tr -d ':' | paste -sd '|')
  run-clang-tidy-14 -p build -quiet -j "$(nproc)" \
    "$PWD/($folders|tests)/" >build/clang-tidy.log 2>&1 || {
    grep -E 'warning:|error:' build/clang-tidy.log | head -50
    echo "clang-tidy found problems: build/clang-tidy.log"
    return 1
  }
  echo "clang-tidy: no findings"
}

# Every C++ file git tracks is the project's own; build folders are not tracked.
cpp_files() {
  git ls-files -z -- '*.cpp' '*.h'
}

format() {
  cpp_files | xargs -0 -P "$(nproc)" -n 16 clang-format-14 -i
}

format_check() {
  echo "clang-format over the project's code"
  local unformatted
  unformatted=$(cpp_files | xargs -0 -P "$(nproc)" -I{} \
    sh -c 'clang-format-14 --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' sh {} | sort)
  if [ -n "$unformatted" ]; then
    echo "not in the layout of .clang-format (./dev.sh format rewrites them):"
    sed 's/^/  /' <<<"$unformatted"
    return 1
  fi
  echo "clang-format: every file in the house layout"
}

validate() {
  echo "desktop entry and AppStream metainfo"
  desktop-file-validate resources/org.velmora.LottoAnalyzer.desktop
  appstreamcli validate --no-net resources/org.velmora.LottoAnalyzer.metainfo.xml
}

fuzz() {
  local seconds=${1:-60}
  cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-fuzz
  echo "history file reader: replaying the corpus"
  ./build-fuzz/history_file_fuzz -runs=0 fuzz/corpus
  echo "history file reader: fuzzing for $seconds seconds"
  local found
  found=$(mktemp -d)
  ./build-fuzz/history_file_fuzz -max_total_time="$seconds" -timeout=10 -max_len=1048576 \
    -artifact_prefix=build-fuzz/ "$found" fuzz/corpus 2>&1 | tail -n 3
  local status=${PIPESTATUS[0]}
  rm -rf "$found"
  return "$status"
}

# The results import, fuzzed as the history reader is (fuzz builds both targets).
fuzz_import() {
  local seconds=${1:-60}
  echo "results import: replaying the corpus"
  ./build-fuzz/results_import_fuzz -runs=0 fuzz/results-corpus
  echo "results import: fuzzing for $seconds seconds"
  local found
  found=$(mktemp -d)
  ./build-fuzz/results_import_fuzz -max_total_time="$seconds" -timeout=10 -max_len=20000 \
    -artifact_prefix=build-fuzz/ "$found" fuzz/results-corpus 2>&1 | tail -n 3
  local status=${PIPESTATUS[0]}
  rm -rf "$found"
  return "$status"
}

package() {
  rm -rf build/package
  cpack --config build/CPackConfig.cmake -G DEB -B build/package
  local deb
  deb=$(ls build/package/velmora-lotto-analyzer_*.deb)
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  local contents
  contents=$(dpkg-deb -c "$deb")
  for installed in usr/bin/lotto-analyzer usr/share/man/man1/lotto-analyzer.1.gz \
                   usr/share/metainfo/org.velmora.LottoAnalyzer.metainfo.xml \
                   usr/share/applications/org.velmora.LottoAnalyzer.desktop \
                   usr/share/bash-completion/completions/lotto-analyzer \
                   usr/share/velmora-lotto-analyzer/guide.md; do
    grep -q " \./$installed\$" <<<"$contents" || { echo "the package lacks /$installed"; return 1; }
  done
  "${sudo[@]}" apt-get install -y -q --reinstall "./$deb"
  echo "starting the installed analyzer"
  local runtime
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime XDG_DATA_HOME=$runtime \
    /usr/bin/lotto-analyzer --quit-after-first-frame
  rm -rf "$runtime"
  /usr/bin/lotto-analyzer --version
  echo "package: $deb installed and started"
}

case "${1:-}" in
  run)
    install_missing
    build default
    exec ./build/lotto-analyzer
    ;;
  test)
    install_missing
    build default
    ctest --preset default -j "$(nproc)"
    ;;
  check)
    install_missing
    format_check
    build default
    tidy
    validate
    build sanitize
    ctest --preset sanitize -j "$(nproc)"
    fuzz 60
    fuzz_import 60
    package
    ;;
  package)
    install_missing
    build default
    package
    ;;
  format)
    install_missing
    if [ "${2:-}" = --check ]; then
      format_check
    else
      format
    fi
    ;;
  fuzz)
    install_missing
    fuzz "${2:-60}"
    fuzz_import "${2:-60}"
    ;;
  *)
    echo "usage: $0 run|test|check|format [--check]|fuzz [SECONDS]|package" >&2
    exit 2
    ;;
esac
