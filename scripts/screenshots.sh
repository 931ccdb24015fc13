#!/usr/bin/env bash
# Starts the demo under Xvfb and saves into screenshots/ a PNG of the main window
# on each tab (and one of the demo's control window), the Basic page's other
# states, the Fixed CPI dialog, the Advanced page with Glass Mode on, with the
# right button in an SPDT mode and with both in "Zelo Speed Mode", and the
# window while access to the mouse is denied. The three tab pictures are also
# copied into docs/images/ for the README. screenshots/scale-<factor>/ holds the
# page pictures at QT_SCALE_FACTOR 1.25 to 2, with close-ups of an SPDT combo
# and of the pages' frame corners. screenshots/lang-<language>-<scale>/ holds
# the three pages and the rate check in German, French, Russian and Japanese at 1x and 2x.
# fit-1280x650-*.png show the window on a 1920x1080 screen at 150 % less a
# panel and a title bar (1280x650 logical), at the top of its pages and
# scrolled down by Tab.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target brevin-config-demo brevin-page-shots
out=screenshots
mkdir -p "$out"

export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
display=${SCREENSHOT_DISPLAY:-:97}
# Large enough that the window is whole at 2x too (1280x1024 logical).
Xvfb "$display" -screen 0 2560x2048x24 -nolisten tcp &
xvfb=$!
demo=
cleanup() {
  [ -n "$demo" ] && kill "$demo" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
# The README's pictures, and the window titles searched for below, are
# English whatever the desktop's language; the language pictures ask for theirs.
export LANGUAGE=en
# Waits until the X server answers; a busy machine may take seconds to start it.
wait_for_x() {
  local deadline=$((SECONDS + 60))
  until xdpyinfo >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || { echo "Xvfb on $DISPLAY never answered (bound 60 s)" >&2; exit 1; }
    sleep 0.1
  done
}
wait_for_x

./build/app/brevin-config-demo &
demo=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --name "Configuration Tool" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 1
xdotool windowmove "$window" 0 0
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

names=(basic advanced buttons)
# The first focus is the tab bar; Right moves along it.
for i in 0 1 2; do
  [ "$i" -gt 0 ] && xdotool key --window "$window" Right
  sleep 0.5
  import -window "$window" "$out/main-${names[$i]}.png"
done
# The Advanced Settings page in two more states, by keyboard from its tab:
# "Glass Mode" ticked, then the right button's SPDT combo in a mode. Tab order
# on the page is template order, with "Check…" right after the polling rate:
# "Glass Mode" is its 17th stop, the right SPDT combo two stops before it.
xdotool key --window "$window" Left
sleep 0.3
xdotool key --window "$window" --delay 50 $(printf 'Tab %.0s' $(seq 17)) space
sleep 0.5
import -window "$window" "$out/main-advanced-glass.png"
xdotool key --window "$window" --delay 50 space shift+Tab shift+Tab Down
sleep 0.5
import -window "$window" "$out/main-advanced-spdt.png"
# Back as the tabs left it: the mode off, the focus on the tab bar (15 stops
# back from that combo), "Button Mapping" in front.
xdotool key --window "$window" --delay 50 Up $(printf 'shift+Tab %.0s' $(seq 15)) Right
sleep 0.5

control=$(xdotool search --name "Virtual mouse" | head -n 1)
if [ -n "$control" ]; then
  xdotool windowmove --sync "$control" 820 0 2>/dev/null || xdotool windowmove "$control" 820 0
  sleep 0.5
  import -window "$control" "$out/demo-control.png"
fi

# Button Mapping, from the keyboard alone. Tab leads from the tab bar into the
# page: "Left-handed Mode" first, then the row buttons.
key() { xdotool key --window "$window" "$@"; sleep 0.4; }
key Tab        # "Left-handed Mode"
key space
import -window "$window" "$out/main-buttons-left-handed.png"
key space
key Tab space  # the first row's button opens the action menu
key Down Right # "MOUSE" and its submenu
import -window root -crop 820x760+0+0 "$out/main-buttons-menu.png"
key Escape Down Return  # "KEYBOARD KEY"
capture=$(xdotool search --name "^KEYBOARD KEY$" | head -n 1)
if [ -n "$capture" ]; then
  xdotool windowmove "$capture" 120 200
  xdotool key --window "$capture" a
  sleep 0.5
  import -window "$capture" "$out/keyboard-capture.png"
  # The dialog is gone before the key is released.
  xdotool key --window "$capture" Escape 2>/dev/null || true
  sleep 0.4
fi
# Remap "Back Button" to MUTE, press APPLY, and watch the demo's stored block.
# Without a window manager nobody hands the focus back when the dialog closes.
xdotool windowfocus "$window" 2>/dev/null || true
sleep 0.4
key Tab Tab Tab space  # the "Back Button" row
key Down Down Down Down Right Down Down Down  # MEDIA, MUTE
# Under Xvfb the first Return in a submenu is sometimes lost; a second one
# lands on the row button, where Enter does nothing.
key Return
key Return
import -window "$window" "$out/main-buttons-remapped.png"
# "APPLY" by the mouse: the window sits at 0,0 without a frame, and the
# button's centre is where the dialog font puts it under Xvfb.
xdotool mousemove --sync 695 677 click 1
if [ -n "$control" ]; then
  sleep 1.5
  import -window "$control" "$out/demo-control-after-apply.png"
fi
# The Basic page with two rows and with separate axes, the Advanced page in
# "Zelo Speed Mode", the Fixed CPI dialog and the rate check; then the same at
# other scales.
./build/app/brevin-page-shots "$out" >/dev/null
for scale in 1.25 1.5 1.75 2; do
  QT_SCALE_FACTOR=$scale ./build/app/brevin-page-shots "$out/scale-$scale" >/dev/null
done
# The pages in German, French, Russian and Japanese at 1x and 2x, the language taken
# from the environment as on a desktop: screenshots/lang-<language>-<scale>/.
for language in de fr ru ja; do
  for scale in 1 2; do
    LANGUAGE=$language QT_SCALE_FACTOR=$scale \
      ./build/app/brevin-page-shots "$out/lang-$language-$scale" >/dev/null
  done
done
mkdir -p docs/images
for page in basic advanced buttons; do cp "$out/main-$page.png" docs/images/; done
ls -1 "$out"

# The tool tip while the mouse is there but this user may not open it.
kill "$demo" 2>/dev/null || true
wait "$demo" 2>/dev/null || true
./build/app/brevin-config-demo --no-access &
demo=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --name "Configuration Tool" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the main window did not appear (no access)" >&2; exit 1; }
control=$(xdotool search --name "Virtual mouse" | head -n 1 || true)
[ -n "$control" ] && xdotool windowmove "$control" 900 600
sleep 1
xdotool windowmove "$window" 0 0
# Qt shows tool tips in the active window only.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
sleep 0.5
# The reason in the window itself, without the pointer over it.
import -window "$window" "$out/access-denied.png"
# Rest the pointer on the (disabled) LOD list until the tip shows.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" $((WIDTH / 4)) $((HEIGHT * 29 / 100))
sleep 0.3
xdotool mousemove --window "$window" $((WIDTH / 4 + 2)) $((HEIGHT * 29 / 100 + 2))
sleep 2.5
import -window root -crop "${WIDTH}x${HEIGHT}+0+0" "$out/access-denied-tooltip.png"
ls -1 "$out"/access-denied.png "$out"/access-denied-tooltip.png

# The window on a screen too small for it: 1920x1080 at 150 % (1280x720
# logical) with a panel's 48 px strut at the top and 57 px (38 logical) kept
# for a title bar below: a work area of 1280x650 logical. Without a window
# manager the work area is set by hand, after the window is up, as a panel
# that starts would: the window follows it.
kill "$demo" 2>/dev/null || true
wait "$demo" 2>/dev/null || true
demo=
kill "$xvfb" 2>/dev/null || true
wait "$xvfb" 2>/dev/null || true
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp &
xvfb=$!
wait_for_x
QT_SCALE_FACTOR=1.5 ./build/app/brevin-config-demo &
demo=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --name "Configuration Tool" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the main window did not appear (small screen)" >&2; exit 1; }
sleep 1
xprop -root -f _NET_WORKAREA 32cccc -set _NET_WORKAREA "0, 48, 1920, 975"
sleep 1
import -window root "$out/fit-1280x650-top.png"
# Tab down the Basic page from the tab bar, the first focus: the pages scroll
# to each control the focus reaches.
xdotool windowfocus "$window" 2>/dev/null || true
xdotool key --window "$window" --delay 60 $(printf 'Tab %.0s' $(seq 21))
sleep 0.5
import -window root "$out/fit-1280x650-scrolled.png"
ls -1 "$out"/fit-1280x650-*.png
