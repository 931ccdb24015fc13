#!/usr/bin/env bash
# Runs a test program on an X server with a window manager, as a desktop has
# one: a private Xvfb and openbox, which frames the windows (_NET_FRAME_EXTENTS)
# and publishes the screen's work area (_NET_WORKAREA). The program runs on
# Qt's xcb platform. Usage: run-under-openbox.sh PROGRAM [ARGS...]; every wait
# is bounded and fails naming what never came.
set -euo pipefail

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Polls the test "$1" until it holds, failing after $2 seconds naming it.
wait_for() {
  local deadline=$((SECONDS + $2))
  until eval "$1"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "run-under-openbox: timed out waiting for: $1" >&2
      return 1
    fi
    sleep 0.1
  done
}

# A free display number, chosen by the server itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for '[ -s "$work/display" ]' 30 || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# The manager is up once it names itself on the root window and has published
# the work area.
wait_for 'xprop -root _NET_SUPPORTING_WM_CHECK _NET_WORKAREA 2>/dev/null | grep -q "^_NET_WORKAREA(CARDINAL) = "' 30 ||
  { cat "$work/openbox.log" >&2; exit 1; }

export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
status=0
timeout --kill-after=5 120 "$@" || status=$?
[ "$status" -eq 0 ] || tail -n 20 "$work/openbox.log" >&2
exit "$status"
