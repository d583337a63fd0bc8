#!/usr/bin/env bash
# The core's tests built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DTOVU_SANITIZE=ON -DTOVU_BUILD_BENCH=OFF -DTOVU_BUILD_GUI=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
cd build-sanitize
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 TOVU_SANITIZED=1 \
  ctest --output-on-failure -j"$jobs"
