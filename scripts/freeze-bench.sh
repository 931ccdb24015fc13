#!/usr/bin/env bash
# How long the window does not answer in each case (start-up, APPLY, Factory
# Reset, arrival with and without access), against the mouse's own pauses, on
# the real clock. Builds only its own program (in build-bench). Arguments go to
# it (--runs N, default 5).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBREVIN_BUILD_TESTS=OFF \
  -DBREVIN_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --target freeze_bench
export QT_QPA_PLATFORM=offscreen
./build-bench/bench/freeze_bench "$@"
