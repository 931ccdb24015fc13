#!/usr/bin/env bash
# Benchmarks: the window's start-up, APPLY and edit costs (virtual mouse,
# virtual clock), then the real tool's idle CPU and memory (no mouse attached).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBREVIN_BUILD_TESTS=OFF \
  -DBREVIN_BUILD_BENCH=ON >/dev/null
cmake --build build-bench
export QT_QPA_PLATFORM=offscreen
./build-bench/bench/window_bench

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
./build-bench/app/brevin-config &
tool=$!
trap 'kill $tool 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$tool/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "idle CPU over 10 s: $(( (after - before) * 1000 / hz )) ms"
grep -E 'VmRSS|VmHWM' "/proc/$tool/status"
