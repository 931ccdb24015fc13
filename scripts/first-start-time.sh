#!/usr/bin/env bash
# Measures, for each commit given, the time from a fresh clone to the demo's
# window: clone, `bash scripts/run.sh --demo` under Xvfb, until the main window
# is mapped. The packages must be present already (run it as root: older
# run.sh install them as root). Without ccache, so every clone compiles all it
# builds. Usage: first-start-time.sh COMMIT...
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
[ $# -gt 0 ] || { echo "usage: first-start-time.sh COMMIT..." >&2; exit 2; }

work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
run=
cleanup() {
  [ -n "$run" ] && kill "$run" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display CCACHE_DISABLE=1 XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM CMAKE_CXX_COMPILER_LAUNCHER
deadline=$((SECONDS + 60))
until xdpyinfo >/dev/null 2>&1; do
  [ "$SECONDS" -lt "$deadline" ] || { echo "Xvfb did not take connections within 60 s" >&2; exit 1; }
  sleep 0.1
done

echo "$(nproc) cores; load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
for commit in "$@"; do
  clone=$work/clone
  start=$(date +%s.%N)
  git clone -q --no-checkout "$repo" "$clone"
  git -C "$clone" checkout -q "$commit"
  bash "$clone/scripts/run.sh" --demo >"$work/log" 2>&1 &
  run=$!
  window=
  while kill -0 "$run" 2>/dev/null; do
    window=$(xdotool search --onlyvisible --name "Configuration Tool" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.2
  done
  end=$(date +%s.%N)
  [ -n "$window" ] || { cat "$work/log" >&2; echo "no window for $commit" >&2; exit 1; }
  steps=$(grep -c '^\[[0-9]*/[0-9]*\]' "$work/log" || true)
  printf '%s: %.0f s from the clone to the window, %s build steps; load average now: %s\n' \
    "$(git -C "$clone" log -1 --format='%h %s' | cut -c1-60)" "$(awk "BEGIN { print $end - $start }")" \
    "$steps" "$(cut -d' ' -f1-3 /proc/loadavg)"
  kill "$(xdotool getwindowpid "$window")" 2>/dev/null || true
  wait "$run" 2>/dev/null || true
  run=
  rm -rf "$clone"
done
