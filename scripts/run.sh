#!/usr/bin/env bash
# Builds the tool and starts it; run it as yourself, from the desktop.
#   run.sh               the tool, with the real mouse
#   run.sh --demo [...]  the tool against the virtual mouse (e.g. --no-access)
#   run.sh --build-only  build both, start neither
# sudo is asked only for what needs root: the Debian packages that are missing,
# and (not for --demo) the udev rule that lets you open the mouse. As root (a
# container, CI) it does the same without sudo. It builds only the tool and the
# demo, in build-run/, a folder that scripts/test.sh does not touch.
set -Eeuo pipefail
# A failing step names itself: nothing of this script ends without a word.
trap 'status=$?; [ "$BASH_SUBSHELL" -gt 0 ] ||
  echo "run.sh: this step failed (status $status): $BASH_COMMAND; fix what the lines above say, then run bash scripts/run.sh again" >&2' ERR
cd "$(dirname "$0")/.."

mode=tool
case "${1:-}" in
  --demo) mode=demo; shift ;;
  --build-only) mode=build; shift ;;
esac

# Through sudo the desktop's DISPLAY and WAYLAND_DISPLAY are gone, and the build
# would leave files only root may change in your checkout.
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  echo "run.sh: run it as yourself, without sudo (bash scripts/run.sh); it asks for sudo where it needs root." >&2
  exit 1
fi

# It names its own failing step.
bash scripts/install-deps.sh run || exit

build=build-run
# Configured once; ninja re-runs CMake by itself when a CMakeLists.txt changes.
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVIN_BUILD_TESTS=OFF
fi
cmake --build "$build" --target brevin-config brevin-config-demo

# Runs $@ as root; as_root_or_stop stops with one line naming the call when it fails
# (sudo refused: a wrong password, or no rule in sudoers for you).
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
as_root_or_stop() {
  local status=0 how=
  [ "$(id -u)" -eq 0 ] || how="sudo "
  as_root "$@" || status=$?
  [ "$status" -eq 0 ] && return
  echo "run.sh: $how$* failed (status $status); fix what it says above (for sudo: your password, or ask who runs this machine for sudo), then run bash scripts/run.sh again" >&2
  exit 1
}

# The udev rule, where a source build's rule belongs: /etc/udev/rules.d is the
# local administrator's, while /usr/lib/udev/rules.d belongs to the package
# manager (the Debian package puts the same file there; a rule of the same name
# in /etc takes its place). Nothing is done when the rule in effect is ours.
install_udev_rule() {
  local name=70-brevin-mouse.rules
  local rule=$build/res/$name in_effect=
  for dir in /etc/udev/rules.d /run/udev/rules.d /usr/lib/udev/rules.d /lib/udev/rules.d; do
    if [ -e "$dir/$name" ]; then in_effect=$dir/$name; break; fi
  done
  if [ -n "$in_effect" ] && cmp -s "$rule" "$in_effect"; then return; fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "Installing the udev rule that lets you open the mouse into /etc/udev/rules.d and reloading udev; sudo asks for your password."
  fi
  as_root_or_stop install -D -m 0644 "$rule" "/etc/udev/rules.d/$name"
  # A mouse already plugged in gets its access now, without a replug. Without a
  # running udev (a container) the reload fails ("Failed to send reload
  # request") and the rule acts once udev runs.
  if command -v udevadm >/dev/null 2>&1 && as_root udevadm control --reload; then
    as_root_or_stop udevadm trigger --subsystem-match=hidraw --action=change
    udevadm settle --timeout=5 || true
  else
    echo "run.sh: udev is not running here; the rule acts once it runs." >&2
  fi
}

if [ "$mode" = build ]; then exit 0; fi
if [ "$mode" = tool ]; then install_udev_rule; fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: built, but there is no display to open a window on; start it from your desktop session." >&2
  exit 1
fi
if [ "$mode" = demo ]; then
  exec "./$build/app/brevin-config-demo" "$@"
fi
exec "./$build/app/brevin-config" "$@"
