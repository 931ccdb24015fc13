#!/usr/bin/env bash
# Runs scripts/run.sh as a desktop user does: as an unprivileged user made for
# this check, in its own copy of the checkout, under Xvfb, with a `sudo` on its
# PATH that records what it is asked to run and runs nothing. Checks that
#   1. with the packages present, `run.sh --demo` builds and opens the demo's
#      window, and asks for no sudo;
#   2. with a package missing, it asks sudo to run apt-get and nothing else,
#      then opens the window;
#   3. `run.sh` (the tool) asks sudo only to install the udev rule and to
#      reload udev, then opens the tool's window.
# Every window must belong to the user. Run as root (it adds and removes the
# user); scripts/test.sh runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
bash scripts/install-deps.sh

fail() { echo "run check: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "run it as root: it adds a user for the check"

user=brevin-run-check
home=/home/$user
xvfb=
run=
remove_user() {
  id "$user" >/dev/null 2>&1 || return 0
  local pids
  pids=$(pgrep -u "$user" || true)
  [ -z "$pids" ] || kill -KILL $pids 2>/dev/null || true
  userdel --remove "$user" 2>/dev/null || true
}
cleanup() {
  [ -z "$run" ] || kill "$run" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  remove_user
  rm -rf "${runtime:-}"
}
trap cleanup EXIT
remove_user  # left by a check that was stopped
useradd --create-home --home-dir "$home" --shell /bin/bash "$user"

# A copy of the checkout as the user would clone it (no build folders).
copy=$home/brevin
runuser -u "$user" -- mkdir "$copy"
tar -C "$repo" --exclude-vcs --exclude='./build*' --exclude=./screenshots -cf - . |
  runuser -u "$user" -- tar -C "$copy" -xf -

# The recording sudo, and a dpkg-query that says one package is missing.
fakes=$home/fake-bin
missing_fakes=$home/missing-bin
calls=$home/sudo-calls
mkdir -p "$fakes" "$missing_fakes"
cat >"$fakes/sudo" <<END
#!/bin/sh
# Records what it is asked to run as root, and runs nothing.
printf '%s\n' "\$*" >>"$calls"
END
missing=libhidapi-dev
cat >"$missing_fakes/dpkg-query" <<END
#!/bin/bash
# Knows nothing of $missing; asks the real dpkg-query about the rest.
args=()
for a; do [ "\$a" = "$missing" ] || args+=("\$a"); done
exec /usr/bin/dpkg-query "\${args[@]}"
END
chmod 755 "$fakes" "$missing_fakes" "$fakes/sudo" "$missing_fakes/dpkg-query"
runuser -u "$user" -- touch "$calls"

runtime=$(mktemp -d)
chown "$user:" "$runtime"
chmod 700 "$runtime"
display=:$((190 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"

# Runs `run.sh $@` as the user, with a clean desktop-like environment and
# $path_first ahead of its PATH; waits for the main window, checks that its
# program is the user's, and closes it.
log=$runtime/run.log
path_first=$fakes
start_and_close() {
  : >"$calls"
  runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" LANG=C.UTF-8 \
    PATH="$path_first:/usr/local/bin:/usr/bin:/bin" DISPLAY="$display" XDG_RUNTIME_DIR="$runtime" \
    bash "$copy/scripts/run.sh" "$@" >"$log" 2>&1 &
  run=$!
  local window= deadline=$((SECONDS + 1800))
  while kill -0 "$run" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    window=$(xdotool search --onlyvisible --name "Configuration Tool" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.5
  done
  sed 's/^/  | /' "$log"
  [ -n "$window" ] || fail "run.sh $* opened no window"
  local pid owner
  pid=$(xdotool getwindowpid "$window")
  owner=$(ps -o user= -p "$pid")
  [ "$owner" = "$user" ] || fail "run.sh $*: the window's program runs as $owner"
  kill -TERM "$pid"
  for _ in $(seq 100); do kill -0 "$run" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$run" 2>/dev/null && fail "run.sh $*: the program did not close on SIGTERM"
  wait "$run" || true
  run=
  if [ -s "$calls" ]; then sed 's/^/  sudo was asked to run: /' "$calls"; else echo "  sudo was not asked"; fi
}

# Fails unless the recorded sudo calls are exactly the lines given.
expect_calls() {
  local label=$1; shift
  local want
  want=$(printf '%s\n' "$@")
  [ "$(cat "$calls")" = "${want%$'\n'}" ] ||
    fail "$label: sudo was asked to run:"$'\n'"$(cat "$calls")"$'\n'"expected:"$'\n'"${want}"
}

echo "== as $user, the packages present: run.sh --demo"
start_and_close --demo
[ ! -s "$calls" ] || fail "run.sh --demo asked for sudo: $(cat "$calls")"

echo "== as $user, $missing missing: run.sh --demo"
path_first=$missing_fakes:$fakes
start_and_close --demo
expect_calls "a package missing" "apt-get update" \
  "apt-get install -y --no-install-recommends $missing"
grep -q "sudo asks for your password" "$log" || fail "run.sh did not say why it asks for sudo"
path_first=$fakes

echo "== as $user: run.sh (the tool)"
rule=70-brevin-mouse.rules
start_and_close
# Where the rule in effect is ours already, nothing needs root.
if [ -s "$calls" ]; then
  install_rule="install -D -m 0644 build-run/res/$rule /etc/udev/rules.d/$rule"
  if command -v udevadm >/dev/null 2>&1; then
    expect_calls "the tool" "$install_rule" "udevadm control --reload" \
      "udevadm trigger --subsystem-match=hidraw --action=change"
  else  # no udev here (a container): the rule is installed, nothing to reload
    expect_calls "the tool" "$install_rule"
  fi
  grep -q "sudo asks for your password" "$log" || fail "run.sh did not say why it asks for sudo"
fi

echo "run check passed: run.sh as $user built and opened the demo and the tool, with sudo only for apt-get and the udev rule"
