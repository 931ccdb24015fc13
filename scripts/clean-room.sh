#!/usr/bin/env bash
# Does what a newcomer does, on a machine that has nothing: a minimal Debian 12
# (debootstrap --variant=minbase, from the same registry apt-get uses here) in
# a temporary folder, with /dev, /proc and /sys bound into it and a clone of
# the commit under test. Inside, as root: install-deps.sh with both lists, a
# copy of the run list with a package no source has (the run must stop with
# one line naming apt-get and the package), run.sh --build-only, and
# run.sh --demo under Xvfb until its window shows. Then the same as an
# unprivileged user made inside, with one listed package removed and a sudo
# that records its calls. Prints the times: packages, build, window.
#   clean-room.sh [COMMIT]   (default HEAD of this checkout; run it as root)
# The bare minimal system is kept in /var/cache/brevin-clean-room and reused,
# never one with a package of ours in it. Everything is taken down on any exit.
set -Eeuo pipefail
trap 'status=$?; [ "$BASH_SUBSHELL" -gt 0 ] ||
  echo "clean room: this step failed (status $status): $BASH_COMMAND; see the lines above" >&2' ERR
repo=$(cd "$(dirname "$0")/.." && pwd)

fail() { echo "clean room: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "run it as root: it makes a Debian system and mounts into it"
command -v debootstrap >/dev/null || fail "debootstrap is missing: bash scripts/install-deps.sh installs it"
commit=$(git -C "$repo" rev-parse --verify "${1:-HEAD}^{commit}")

# The registry apt-get uses here (deb822 sources first, then one-line ones).
mirror=$(awk '/^URIs:/ && $2 ~ /\/debian\/?$/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian
cache=/var/cache/brevin-clean-room/bookworm-minbase-$(dpkg --print-architecture).tar

root=$(mktemp -d /var/tmp/brevin-clean-room.XXXXXX)
chmod 755 "$root"  # its /: the users made inside must reach their files
mounts=()
# Ends what runs inside, unmounts (lazily if busy) and removes the folder, but
# only once nothing is mounted below it any more.
cleanup() {
  local p i
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" != "$root" ] || kill -KILL "${p#/proc/}" 2>/dev/null || true
  done
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" 2>/dev/null || true
  done
  if grep -q " $root/" /proc/self/mounts; then
    echo "clean room: still mounted below $root, left in place:" >&2
    grep " $root/" /proc/self/mounts >&2
  else
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT
trap "exit 130" INT TERM HUP  # through the EXIT trap, so nothing is left behind

# Each step inside is bounded (timeout 1200: 20 minutes, far beyond what it
# takes), so a stalled download or build fails instead of hanging CI.
seconds() { date +%s; }
# Stops the check: the last lines of the step's log $1, then what failed ($2).
step_failed() {
  if [ -s "$1" ]; then tail -n 30 "$1" | sed 's/^/  | /'; else echo "  (it printed nothing)"; fi
  fail "$2"
}
t=$(seconds)
if [ -f "$cache" ]; then
  echo "== the minimal Debian 12 made earlier: $cache"
  tar -C "$root" -xf "$cache"
  chmod 755 "$root"  # a system's /, whatever the cache kept of mktemp's 700
else
  echo "== debootstrap --variant=minbase bookworm, from $mirror"
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -n 20 "$root.debootstrap.log" >&2; rm -f "$root.debootstrap.log"; fail "debootstrap failed"; }
  rm -f "$root.debootstrap.log"
  # Kept bare, as debootstrap made it: nothing of ours is in it yet.
  mkdir -p "${cache%/*}"
  tar -C "$root" -cf "$cache.part" . && mv "$cache.part" "$cache"
fi
echo "  $(($(seconds) - t)) s"

# What a chroot needs of the host: its name servers, and no services started
# by packages' scripts (policy-rc.d, as Debian's build chroots have it).
cp /etc/resolv.conf "$root/etc/resolv.conf"
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
# /dev/pts too, where apt-get writes its log's terminal.
for fs in dev dev/pts proc sys; do
  mount --bind "/$fs" "$root/$fs"
  mounts+=("$root/$fs")
done

newcomer=newcomer
inside() {  # inside USER COMMAND...: runs it in the clean room, as a login would
  local user=$1 home=/root; shift
  [ "$user" = root ] || home=/home/$user
  # A desktop session's runtime folder, the user's own.
  local runtime=/tmp/runtime-$user
  [ -d "$root$runtime" ] || { mkdir -m 700 "$root$runtime" && chroot "$root" chown "$user:" "$runtime"; }
  chroot "$root" /usr/sbin/runuser -u "$user" -- /usr/bin/env -i HOME="$home" USER="$user" \
    LOGNAME="$user" LANG=C.UTF-8 PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin XDG_RUNTIME_DIR="$runtime" \
    ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
    ${DISPLAY_INSIDE:+DISPLAY=$DISPLAY_INSIDE} "$@"
}
clone() {  # clone DIR OWNER: the commit under test, as a newcomer clones it
  git clone -q --no-checkout "$repo" "$root$1"
  git -C "$root$1" checkout -q "$commit"
  chroot "$root" chown -R "$2:" "$1"
}

# Starts run.sh --demo as $1 in $2 under the clean room's Xvfb and waits for
# the demo's main window to show, then closes it.
display=
demo_window() {
  local user=$1 dir=$2 run window= deadline=$((SECONDS + 600))
  inside "$user" bash "$dir/scripts/run.sh" --demo >"$root/tmp/demo.log" 2>&1 &
  run=$!
  while [ -z "$window" ] && kill -0 "$run" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    window=$(inside root xdotool search --onlyvisible --name "Configuration Tool" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] || sleep 0.2
  done
  sed 's/^/  | /' "$root/tmp/demo.log"
  [ -n "$window" ] || fail "run.sh --demo as $user: the demo's window never showed"
  kill -TERM "$(inside root xdotool getwindowpid "$window")"
  wait "$run" || true
}
start_xvfb() {
  # Only the socket in the clean room's /tmp: no TCP, and no abstract socket,
  # which the host's own X servers share.
  local n=$((300 + RANDOM % 300))
  inside root Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -nolisten local >/dev/null 2>&1 &
  display=$!
  DISPLAY_INSIDE=:$n
  local deadline=$((SECONDS + 60))
  until inside root xdpyinfo >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb did not take connections in the clean room within 60 s"
    sleep 0.1
  done
}

echo "== as root: a clone of $commit"
clone /root/brevin root

echo "== as root: scripts/install-deps.sh run (packages/run.txt, from nothing)"
t=$(seconds)
inside root timeout 1200 bash /root/brevin/scripts/install-deps.sh run > "$root/tmp/deps.log" 2>&1 ||
  step_failed "$root/tmp/deps.log" "install-deps.sh run failed in the clean room"
packages=$(($(seconds) - t))
echo "  $(grep -c '^Setting up ' "$root/tmp/deps.log") packages set up in $packages s"

echo "== as root: scripts/install-deps.sh (and packages/test.txt)"
t=$(seconds)
inside root timeout 1200 bash /root/brevin/scripts/install-deps.sh > "$root/tmp/deps.log" 2>&1 ||
  step_failed "$root/tmp/deps.log" "install-deps.sh failed in the clean room"
echo "  $(grep -c '^Setting up ' "$root/tmp/deps.log") more set up in $(($(seconds) - t)) s"

echo "== as root: run.sh with a package no source has in its list: one line names apt-get and it"
cp -a "$root/root/brevin" "$root/root/brevin-broken"
echo brevin-no-such-package >>"$root/root/brevin-broken/scripts/packages/run.txt"
if inside root bash /root/brevin-broken/scripts/run.sh --build-only >"$root/tmp/broken.log" 2>&1; then
  fail "run.sh succeeded with a package no source has"
fi
rm -rf "$root/root/brevin-broken"
last=$(tail -n 1 "$root/tmp/broken.log")
[[ $last == *"apt-get install"*brevin-no-such-package* ]] ||
  { sed 's/^/  | /' "$root/tmp/broken.log"; fail "the last line does not name apt-get and the package: $last"; }
[ "$(grep -c 'brevin-no-such-package failed' "$root/tmp/broken.log")" -eq 1 ] || fail "more than one line says what failed"
echo "  $last"

# The newcomer's build below proves that run.sh builds as a user; it need not
# compile everything a second time. Both builds go through one compiler cache
# (not one of our packages; the root build fills it from empty, so its time is
# a first build's), each relative to the folder its clone is in.
inside root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ccache >"$root/tmp/apt.log" 2>&1 ||
  step_failed "$root/tmp/apt.log" "apt-get install ccache failed in the clean room"
install -d -m 1777 "$root/var/cache/brevin-ccache"
cached() {  # cached USER BASEDIR COMMAND...: COMMAND as USER, compiling through the shared cache
  local user=$1 base=$2; shift 2
  inside "$user" env CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache \
    CCACHE_DIR=/var/cache/brevin-ccache CCACHE_UMASK=000 CCACHE_BASEDIR="$base" CCACHE_NOHASHDIR=1 "$@"
}

echo "== as root: run.sh --build-only"
t=$(seconds)
cached root /root timeout 1200 bash /root/brevin/scripts/run.sh --build-only >"$root/tmp/build.log" 2>&1 ||
  step_failed "$root/tmp/build.log" "run.sh --build-only failed in the clean room"
build=$(($(seconds) - t))
echo "  $(grep -c '^\[[0-9]*/[0-9]*\]' "$root/tmp/build.log") build steps in $build s"

echo "== as root: run.sh --demo until its window shows"
start_xvfb
t=$(seconds)
demo_window root /root/brevin
window=$(($(seconds) - t))
echo "  the window showed after $window s"

# An unprivileged user, as on a desktop: real sudo (the package, as a desktop
# has it) lets it run anything as root without a password, and a sudo ahead on
# its PATH writes down each call before handing it to the real one.
echo "== as $newcomer: the same, with a listed package removed and a recording sudo"
inside root useradd --create-home --shell /bin/bash "$newcomer"
inside root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends sudo >"$root/tmp/apt.log" 2>&1 ||
  step_failed "$root/tmp/apt.log" "apt-get install sudo failed in the clean room"
echo "$newcomer ALL=(ALL:ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$newcomer"
chmod 440 "$root/etc/sudoers.d/$newcomer"
cat >"$root/usr/local/bin/sudo" <<'END'
#!/bin/sh
printf '%s\n' "$*" >>/tmp/sudo-calls
exec /usr/bin/sudo "$@"
END
chmod 755 "$root/usr/local/bin/sudo"
: >"$root/tmp/sudo-calls"
chmod 666 "$root/tmp/sudo-calls"
removed=qt6-wayland
inside root env DEBIAN_FRONTEND=noninteractive apt-get remove -y "$removed" >"$root/tmp/apt.log" 2>&1 ||
  step_failed "$root/tmp/apt.log" "apt-get remove $removed failed in the clean room"
clone "/home/$newcomer/brevin" "$newcomer"
inside "$newcomer" timeout 1200 bash "/home/$newcomer/brevin/scripts/install-deps.sh" >"$root/tmp/deps.log" 2>&1 ||
  step_failed "$root/tmp/deps.log" "install-deps.sh as $newcomer failed"
grep -q 'sudo asks for your password' "$root/tmp/deps.log" || fail "install-deps.sh did not say why it asks for sudo"
want=$(printf '%s\n' "apt-get update" "apt-get install -y --no-install-recommends $removed")
[ "$(cat "$root/tmp/sudo-calls")" = "$want" ] ||
  fail "sudo was asked to run:"$'\n'"$(cat "$root/tmp/sudo-calls")"$'\n'"expected:"$'\n'"$want"
sed 's/^/  sudo was asked to run: /' "$root/tmp/sudo-calls"
: >"$root/tmp/sudo-calls"
# As the newcomer: a file the cache makes as root (stats too) would shut them out.
cached "$newcomer" "/home/$newcomer" ccache --zero-stats >/dev/null
t=$(seconds)
cached "$newcomer" "/home/$newcomer" timeout 1200 bash "/home/$newcomer/brevin/scripts/run.sh" --build-only >"$root/tmp/build.log" 2>&1 ||
  step_failed "$root/tmp/build.log" "run.sh --build-only as $newcomer failed"
echo "  built in $(($(seconds) - t)) s ($(cached "$newcomer" "/home/$newcomer" ccache --print-stats 2>/dev/null |
  awk -F'\t' '$1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { h += $2 } $1 == "cache_miss" { m += $2 }
  END { printf "%d compiled, %d from the cache", m, h }'))"
demo_window "$newcomer" "/home/$newcomer/brevin"
[ ! -s "$root/tmp/sudo-calls" ] || fail "run.sh as $newcomer asked sudo: $(cat "$root/tmp/sudo-calls")"
kill "$display" 2>/dev/null || true

echo "clean room passed: from nothing to the demo's window: packages $packages s, build $build s, window $window s; the whole check $SECONDS s before its teardown ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
