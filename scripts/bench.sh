#!/usr/bin/env bash
# Benchmarks against the virtual mouse on the real clock: the README's table
# (start-up, APPLY, idle CPU, peak memory, hidapi calls, each against its
# reference), how long the window does not answer in each case, then the
# window's per-operation costs on the virtual clock.
# Arguments go to the table's program (--runs N, --idle-seconds S).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBREVIN_BUILD_TESTS=OFF \
  -DBREVIN_BUILD_BENCH=ON >/dev/null
cmake --build build-bench
export QT_QPA_PLATFORM=offscreen
./build-bench/bench/brevin-bench "$@"
echo
./build-bench/bench/freeze_bench
echo
./build-bench/bench/window_bench
