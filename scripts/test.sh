#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test headless. First it
# tests install-deps.sh (scripts/install-deps-check.sh) and does what a
# newcomer does on a fresh Debian 12 (scripts/clean-room.sh). Then it builds
# what scripts/run.sh builds, in run.sh's own folder (build-run/). Then: every
# test in a plain build, once more in a Release build (optimised, as
# distributions build), the Qt-free core under ThreadSanitizer, and everything
# under AddressSanitizer and UndefinedBehaviorSanitizer; the Debian package is
# built, installed, started, closed and removed (scripts/package-check.sh);
# run.sh is run as an unprivileged user (scripts/run-check.sh); the fuzz
# targets run. Last, run.sh's build again, which must find nothing to compile.
# Our own builds treat warnings as errors (BREVIN_WARNINGS_AS_ERRORS); nobody
# else's do.
set -Eeuo pipefail
# A failing step names itself. The scripts called below name their own failing
# step, so their failure ends this one without a second line.
trap 'status=$?; [ "$BASH_SUBSHELL" -gt 0 ] ||
  echo "test.sh: this step failed (status $status): $BASH_COMMAND; see the lines above" >&2' ERR
cd "$(dirname "$0")/.."
echo "== scripts/install-deps-check.sh: install-deps.sh over what dpkg may know of a package"
bash scripts/install-deps-check.sh || exit
bash scripts/install-deps.sh || exit
# What a newcomer does, on a fresh Debian 12 of its own (about 4 minutes):
# install-deps.sh, run.sh --build-only, run.sh --demo, as root and as a user.
echo "== scripts/clean-room.sh: from nothing to the demo's window on a fresh Debian 12"
bash scripts/clean-room.sh || exit
export QT_QPA_PLATFORM=offscreen

# run.sh's folder belongs to whoever runs run.sh: under sudo, to the user who
# called it and owns the checkout, who may then run run.sh without a rebuild.
# (run.sh itself refuses sudo, which would start a window with no display.)
run_sh() {
  if [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ] && [ "$(stat -c %U .)" = "$SUDO_USER" ]; then
    runuser -u "$SUDO_USER" -- bash scripts/run.sh "$@" || exit
  else
    env -u SUDO_USER bash scripts/run.sh "$@" || exit
  fi
}
echo "== scripts/run.sh --build-only: the tool and the demo, in build-run/"
run_sh --build-only

werror=-DBREVIN_WARNINGS_AS_ERRORS=ON

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug $werror
cmake --build build
ctest --test-dir build --output-on-failure

# Every target at -O3, where GCC warns about things it does not see at -O0;
# the suites that test our code (stress and the desktop key-capture runs are
# the plain build's).
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release $werror
cmake --build build-release
ctest --test-dir build-release --output-on-failure -L 'unit|widget|umockdev'

# Threads of the Qt-free core under ThreadSanitizer (Qt itself is not built for it).
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBREVIN_BUILD_GUI=OFF $werror \
  -DCMAKE_CXX_FLAGS="-fsanitize=thread"
cmake --build build-tsan
# Death tests fork a threaded process, which ThreadSanitizer does not follow.
TSAN_OPTIONS=halt_on_error=1 ./build-tsan/tests/unit_tests --gtest_filter='-*DeathTest*'

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug $werror \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake --build build-asan
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build-asan --output-on-failure -L unit
# Leaks inside the system's font and display libraries are not ours to fix.
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure -L widget
# The real hidapi and libudev against the emulated mouse (sets its own ASAN_OPTIONS).
ctest --test-dir build-asan --output-on-failure -L umockdev

bash scripts/package-check.sh || exit

# run.sh as a desktop user runs it: its own user, its own copy, sudo recorded.
bash scripts/run-check.sh || exit

# The fuzz targets, a bounded time each (their own clang build in build-fuzz).
bash scripts/fuzz.sh

# Nothing above touched run.sh's folder: switching back to it compiles nothing.
echo "== scripts/run.sh --build-only again, after the tests: nothing to compile"
again=$(run_sh --build-only 2>&1) || { echo "$again"; exit 1; }
echo "$again"
grep -q '^ninja: no work to do\.$' <<<"$again" || {
  echo "run.sh compiled again after test.sh" >&2
  exit 1
}
