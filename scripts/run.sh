#!/usr/bin/env bash
# Installs what is needed, builds, and starts the tool. With --demo, starts the
# tool against the virtual mouse instead of the real one.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ "${1:-}" = "--demo" ]; then
  exec ./build/app/brevin-config-demo "${@:2}"  # e.g. --no-access
fi
exec ./build/app/brevin-config
