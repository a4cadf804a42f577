#!/usr/bin/env bash
# Set-up, build and run for a Debian 12 machine.
#   ./dev.sh run    install what is missing, build, start the analyzer
#   ./dev.sh test   install what is missing, build, run the whole test suite headless
#   ./dev.sh check  the deeper checks CI adds: the suite under AddressSanitizer and
#                   UndefinedBehaviorSanitizer, and clang-tidy over the project's code
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          googletest libgtest-dev libbenchmark-dev fonts-dejavu-extra xvfb xauth
          clang-14 clang-tidy-14 libclang-rt-14-dev dpkg-dev)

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
  run-clang-tidy-14 -p build -quiet -j "$(nproc)" \
    "$PWD/(history|shell|analyses|dateviews|tools|bench)/" >build/clang-tidy.log 2>&1 || {
    grep -E 'warning:|error:' build/clang-tidy.log | head -50
    echo "clang-tidy found problems: build/clang-tidy.log"
    return 1
  }
  echo "clang-tidy: no findings"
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
    build default
    tidy
    build sanitize
    ctest --preset sanitize -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 run|test|check" >&2
    exit 2
    ;;
esac
