#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-fuzz/) and runs each for a bounded time,
# seeded from tests/fuzz/corpus (left unchanged: new inputs go to a scratch
# directory). FUZZ_SECONDS sets the time per target (default 25).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-25}
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" \
  -DBREVIN_BUILD_TESTS=OFF -DBREVIN_BUILD_FUZZ=ON -DBREVIN_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-fuzz --target config_block_fuzz page_roundtrip_fuzz settings_file_fuzz

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
run() {
  local target=$1 corpus=${2:-tests/fuzz/corpus/blocks}
  shift $(( $# > 1 ? 2 : 1 ))
  mkdir -p "$scratch/$target"
  echo "== $target, $seconds s"
  # -timeout: one input that runs this long (a modal message box that waits
  # forever, say) is a finding too.
  "./build-fuzz/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -max_len=1100 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/$target-" "$@" \
    "$scratch/$target" "$corpus"
}
run config_block_fuzz
# Settings files up to 64 KiB, seeded with valid ones.
run settings_file_fuzz tests/fuzz/corpus/settings -max_len=65536
# Leaks inside the system's font and display libraries are not ours to fix.
ASAN_OPTIONS=detect_leaks=0 run page_roundtrip_fuzz
