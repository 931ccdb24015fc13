#!/usr/bin/env bash
# Runs a test program under Wayland: weston's x11 backend nested in a private
# Xvfb (weston's headless backend has no keyboard), the program on Qt's
# Wayland platform. The X server's layout, set here, is the compositor's too
# (weston builds its keymap from the X server's rules names); key events
# typed with xdotool go X server -> weston -> the program.
# Usage: run-under-weston.sh LAYOUT PROGRAM [ARGS...]; every wait is bounded.
set -euo pipefail
layout=$1
shift

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Polls the test "$1" until it holds, with a bound of $2 tenths of a second on
# the clock (not a count of tries, which a loaded machine stretches) that only fails.
wait_for() {
  local deadline=$((SECONDS + ($2 + 9) / 10))
  until eval "$1"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "run-under-weston: timed out waiting for: $1" >&2
      return 1
    fi
    sleep 0.1
  done
}

# A free display number, chosen by the server itself. Without -noreset the
# server would reset, layout included, as soon as setxkbmap disconnects.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
wait_for '[ -s "$work/display" ]' 100
export DISPLAY=":$(head -n1 "$work/display")"
# Two layouts switch with Alt+Shift, as on many desktops.
if [[ "$layout" == *,* ]]; then
  setxkbmap -layout "$layout" -option grp:alt_shift_toggle
else
  setxkbmap -layout "$layout"
fi

export XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export BREVIN_TEST_LAYOUT="$layout"
if [ "${BREVIN_TEST_X11_ONLY:-0}" = 1 ]; then
  # The same test straight on the X server, for the X11 reading of the layout.
  QT_QPA_PLATFORM=xcb timeout --kill-after=5 90 "$@"
  exit
fi
weston --backend=x11-backend.so --use-pixman --socket=wayland-test --idle-time=0 \
  --width=1024 --height=768 >"$work/weston.log" 2>&1 &
pids+=($!)
wait_for '[ -S "$XDG_RUNTIME_DIR/wayland-test" ]' 150 || { cat "$work/weston.log" >&2; exit 1; }
# The X server sends keys to the focused window: weston's output window.
wait_for 'window=$(xdotool search --class "Weston Compositor" 2>/dev/null | head -n1); [ -n "$window" ]' 150
xdotool windowfocus --sync "$window"
xdotool mousemove --window "$window" 512 384

export WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland
status=0
timeout --kill-after=5 90 "$@" || status=$?
[ "$status" -eq 0 ] || tail -n 20 "$work/weston.log" >&2
exit "$status"
