#!/usr/bin/env bash
# Tovu's one entry point for users and CI.
#   ./build.sh [run [ARGS...]]  install what is missing, build, start the window
#                               (ARGS go to tovu, e.g. a record and +N)
#   ./build.sh test             install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev llvm
  qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
  fonts-ipafont fonts-noto-cjk clang-format poppler-utils nlohmann-json3-dev
  qt6-translations-l10n qt6-l10n-tools fairy-stockfish gpsshogi qt6-charts-dev)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
  fi
}

jobs=$(nproc 2>/dev/null || echo 2)

# Other programs' readers (node packages), which the exchange tests read
# Tovu's files with; without npm those tests are skipped with a message.
install_peers() {
  [ -d build/peers/node_modules/tsshogi ] && [ -d build/peers/node_modules/json-kifu-format ] && return
  if ! command -v npm >/dev/null 2>&1; then
    # A machine without node gets Debian's; a node already there is kept.
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q nodejs npm >/dev/null 2>&1 || true
  fi
  if command -v npm >/dev/null 2>&1; then
    mkdir -p build/peers
    npm install --prefix build/peers --no-audit --no-fund --silent \
      tsshogi@2.2.0 json-kifu-format@5.5.0 >/dev/null 2>&1 ||
      echo "note: the peer readers could not be installed with npm; their tests are skipped"
  fi
}

build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTOVU_WERROR=ON >/dev/null
  cmake --build build -j"$jobs"
}

case "${1:-run}" in
  run)
    install_missing
    build
    shift || true
    exec build/tovu "$@"
    ;;
  test)
    install_missing
    build
    install_peers
    (cd build && ctest --output-on-failure -j"$jobs")
    # One short pass over every benchmark, so none rots; a benchmark that
    # reports an error (such as an allocation on the move path) fails the run.
    build/bench/tovu_bench --benchmark_min_time=0.01 | tee build/bench-smoke.txt
    ! grep -q "ERROR OCCURRED" build/bench-smoke.txt
    build/bench/gui_startup_timing
    tools/sanitize.sh
    tools/fuzz/run.sh "${TOVU_FUZZ_SECONDS:-30}"
    ;;
  *)
    echo "usage: $0 [run [ARGS...]|test]" >&2
    exit 2
    ;;
esac
