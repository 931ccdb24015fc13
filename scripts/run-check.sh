#!/usr/bin/env bash
# Runs scripts/run.sh as a desktop user does: as an unprivileged user made for
# this check, in its own copy of the checkout, under Xvfb, with the real sudo
# behind a `sudo` on its PATH that writes down each call first. Checks that
#   1. with the packages present, `run.sh --demo` builds and opens the demo's
#      window, and asks for no sudo;
#   2. with a package missing, it asks sudo to run apt-get and nothing else,
#      then opens the window; where sudo refuses, it stops with one line;
#   3. `run.sh` (the tool) asks sudo only to install the udev rule and to
#      reload udev, the rule is then in /etc/udev/rules.d, and the tool's
#      window opens; where sudo refuses, it stops with one line.
# Every window must belong to the user. No udev daemon runs here (a
# container), so the reload fails as the real udevadm does there. Run as root
# (it adds and removes the user, and the rule); scripts/test.sh runs it.
set -Eeuo pipefail
trap 'status=$?; [ "$BASH_SUBSHELL" -gt 0 ] ||
  echo "run check: this step failed (status $status): $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."
repo=$PWD
bash scripts/install-deps.sh || exit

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
rule=70-brevin-mouse.rules
installed_rule=/etc/udev/rules.d/$rule
sudoers=/etc/sudoers.d/$user
saved_rule=
cleanup() {
  [ -z "$run" ] || kill "$run" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  remove_user
  rm -f "$sudoers" "$installed_rule"
  [ -z "$saved_rule" ] || mv "$saved_rule" "$installed_rule"
  rm -rf "${runtime:-}"
}
trap cleanup EXIT
trap "exit 130" INT TERM HUP  # through the EXIT trap, so nothing is left behind
remove_user  # left by a check that was stopped
# The rule must not be in effect before: the check wants to see run.sh put it there.
for dir in /run/udev/rules.d /usr/lib/udev/rules.d /lib/udev/rules.d; do
  [ ! -e "$dir/$rule" ] || fail "$dir/$rule is in effect already; remove it (the package: apt-get purge brevin-config) and run this again"
done
if [ -e "$installed_rule" ]; then
  saved_rule=$(mktemp /etc/udev/rules.d/.brevin-run-check.XXXXXX)
  mv "$installed_rule" "$saved_rule"
fi
useradd --create-home --home-dir "$home" --shell /bin/bash "$user"

# A copy of the checkout as the user would clone it (no build folders).
copy=$home/brevin
runuser -u "$user" -- mkdir "$copy"
tar -C "$repo" --exclude-vcs --exclude='./build*' --exclude=./screenshots -cf - . |
  runuser -u "$user" -- tar -C "$copy" -xf -

# The sudo on the user's PATH writes down each call and hands it to the real
# sudo(8), which decides as on any machine: the sudoers rule that each row
# writes (below) lets it run anything, or makes it ask for a password that no
# one can type (no terminal). The real sudo then exits 1 with its own words, as
# seen here: "sudo: a terminal is required to read the password; ..." and
# "sudo: a password is required".
fakes=$home/fake-bin
calls=$home/sudo-calls
mkdir -p "$fakes"
cat >"$fakes/sudo" <<END
#!/bin/sh
printf '%s\n' "\$*" >>"$calls"
exec /usr/bin/sudo "\$@"
END
chmod 755 "$fakes" "$fakes/sudo"
runuser -u "$user" -- touch "$calls"
sudo_works() { echo "$user ALL=(ALL:ALL) NOPASSWD: ALL" >"$sudoers"; chmod 440 "$sudoers"; }
sudo_refuses() { echo "$user ALL=(ALL:ALL) ALL" >"$sudoers"; chmod 440 "$sudoers"; }
sudo_works

# A package missing, through the real dpkg-query: DPKG_ADMINDIR (dpkg-query(1))
# points it at a copy of dpkg's database without that package's entry, which
# answers as a machine that never had it does. apt-get, through sudo, sees the
# real database (sudo drops the variable) and finds it installed.
missing=libhidapi-dev
admindir=$home/dpkg
mkdir -p "$admindir/updates"
awk -v RS= -v ORS='\n\n' -v p="$missing" '$0 !~ ("(^|\n)Package: " p "\n")' /var/lib/dpkg/status >"$admindir/status"
chmod -R a+rX "$admindir"
dpkg-query --admindir="$admindir" -W "$missing" >/dev/null 2>&1 && fail "the copy of dpkg's database still has $missing"

runtime=$(mktemp -d)
chown "$user:" "$runtime"
chmod 700 "$runtime"
display=:$((190 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
export DISPLAY=$display
# Polled, with a bound that only fails.
deadline=$((SECONDS + 60))
until xdotool getdisplaygeometry >/dev/null 2>&1; do
  kill -0 "$xvfb" 2>/dev/null || fail "Xvfb ended at its start"
  [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb did not take connections within 60 s"
  sleep 0.1
done

# Runs `run.sh $@` as the user, with a clean desktop-like environment and
# the recording sudo ahead of its PATH; waits for the main window, checks that its
# program is the user's, and closes it.
log=$runtime/run.log
dpkg_db=
as_user() {
  runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" LANG=C.UTF-8 \
    PATH="$fakes:/usr/local/bin:/usr/bin:/bin" DISPLAY="$display" XDG_RUNTIME_DIR="$runtime" \
    ${dpkg_db:+DPKG_ADMINDIR=$dpkg_db} \
    ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} "$@"
}
# Starts `run.sh $@` as the user and waits, with a bound that only fails, for
# its main window or its end; sets run and window.
window=
start_run() {
  : >"$calls"
  as_user bash "$copy/scripts/run.sh" "$@" >"$log" 2>&1 &
  run=$!
  window=
  local deadline=$((SECONDS + 1800))
  while kill -0 "$run" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "run.sh${1:+ $*}: neither a window nor its end within 30 minutes"
    window=$(xdotool search --onlyvisible --name "Configuration Tool" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && break
    sleep 0.5
  done
}
start_and_close() {
  start_run "$@"
  sed 's/^/  | /' "$log"
  [ -n "$window" ] || fail "run.sh $* opened no window"
  local pid owner
  pid=$(xdotool getwindowpid "$window")
  owner=$(ps -o user= -p "$pid")
  [ "$owner" = "$user" ] || fail "run.sh $*: the window's program runs as $owner"
  kill -TERM "$pid"
  local closing=$((SECONDS + 60))
  while kill -0 "$run" 2>/dev/null; do
    [ "$SECONDS" -lt "$closing" ] || fail "run.sh${1:+ $*}: the program did not close within 60 s of SIGTERM"
    sleep 0.1
  done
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

# Runs `run.sh $@` as the user with sudo refusing; it must stop without a
# window, its last line naming the sudo call that failed ($1, a pattern).
expect_stop() {
  local want=$1; shift
  local what="run.sh${1:+ $*}"
  start_run "$@"
  sed 's/^/  | /' "$log"
  [ -z "$window" ] || fail "$what opened its window although sudo refused"
  local status=0
  wait "$run" || status=$?
  run=
  [ "$status" -ne 0 ] || fail "$what ended with status 0 although sudo refused"
  local last
  last=$(tail -n 1 "$log")
  # shellcheck disable=SC2053  # $want is a pattern
  [[ $last == $want ]] || fail "$what: its last line does not name the failed sudo call: $last"
  [ "$(grep -c 'failed (status' "$log")" -eq 1 ] || fail "$what: not exactly one line says what failed"
}

echo "== as $user, the packages present: run.sh --demo"
start_and_close --demo
[ ! -s "$calls" ] || fail "run.sh --demo asked for sudo: $(cat "$calls")"

echo "== as $user, $missing missing, sudo refuses: run.sh --demo stops"
dpkg_db=$admindir
sudo_refuses
expect_stop "install-deps.sh: sudo apt-get update failed (status 1);*" --demo
expect_calls "a package missing, sudo refusing" "apt-get update"

echo "== as $user, $missing missing: run.sh --demo"
sudo_works
start_and_close --demo
expect_calls "a package missing" "apt-get update" \
  "apt-get install -y --no-install-recommends $missing"
grep -q "sudo asks for your password" "$log" || fail "run.sh did not say why it asks for sudo"
dpkg_db=

install_rule="install -D -m 0644 build-run/res/$rule $installed_rule"
echo "== as $user, sudo refuses: run.sh (the tool) stops"
sudo_refuses
expect_stop "run.sh: sudo $install_rule failed (status 1);*"
expect_calls "the tool, sudo refusing" "$install_rule"
[ ! -e "$installed_rule" ] || fail "the rule is in $installed_rule although sudo refused"

echo "== as $user: run.sh (the tool)"
sudo_works
start_and_close
if [ -S /run/udev/control ]; then  # a udev daemon runs (a desktop)
  expect_calls "the tool" "$install_rule" "udevadm control --reload" \
    "udevadm trigger --subsystem-match=hidraw --action=change"
else
  # None runs (a container): the real udevadm fails to reload ("Failed to send
  # reload request: No such file or directory", exit 1, seen in a Debian 12
  # chroot), so nothing is triggered.
  expect_calls "the tool" "$install_rule" "udevadm control --reload"
  grep -q "udev is not running here" "$log" || fail "run.sh did not say that udev does not run"
fi
grep -q "sudo asks for your password" "$log" || fail "run.sh did not say why it asks for sudo"
# The one built, and a rule that gives the seat's user the mouse's hidraw node.
[ -f "$installed_rule" ] && cmp -s "$installed_rule" "$copy/build-run/res/$rule" ||
  fail "the rule in $installed_rule is not the one built: $(cat "$installed_rule" 2>&1)"
grep -q 'SUBSYSTEM=="hidraw"' "$installed_rule" && grep -q 'TAG+="uaccess"' "$installed_rule" ||
  fail "the rule in $installed_rule gives no access to the mouse: $(cat "$installed_rule")"
[ "$(stat -c '%U %a' "$installed_rule")" = "root 644" ] || fail "$installed_rule: $(stat -c '%U %a' "$installed_rule")"

echo "run check passed: run.sh as $user built and opened the demo and the tool, with sudo only for apt-get and the udev rule, and stopped with one line where sudo refused"
