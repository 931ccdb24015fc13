#!/usr/bin/env bash
# Installs the Debian packages that are missing:
#   install-deps.sh run    what building and running the tool needs (packages/run.txt)
#   install-deps.sh        that and what the tests add (packages/test.txt)
# As root it runs apt-get itself; as a user it says what it is about to do and
# runs only apt-get through sudo. A package counts as present only when dpkg
# has it fully installed; whatever else dpkg knows of it (nothing, removed,
# only its configuration left, half-installed or half-configured), apt-get
# installs it. A package whose triggers still wait to run (triggers-pending,
# triggers-awaited) is configured and in use: dpkg runs them at its next call.
set -Eeuo pipefail
trap 'status=$?; [ "$BASH_SUBSHELL" -gt 0 ] ||
  echo "install-deps.sh: this step failed (status $status): $BASH_COMMAND; fix what the lines above say, then run it again" >&2' ERR
cd "$(dirname "$0")"
lists=(packages/run.txt)
case "${1:-test}" in
  run) ;;
  test) lists+=(packages/test.txt) ;;
  *) echo "usage: install-deps.sh [run|test]" >&2; exit 2 ;;
esac

mapfile -t packages < <(cat "${lists[@]}" | sed -e 's/#.*//' -e 's/[[:space:]]//g' | grep -v '^$')
[ ${#packages[@]} -gt 0 ] || { echo "install-deps.sh: ${lists[*]} list no package" >&2; exit 1; }
# One dpkg-query for all: it reads dpkg's whole database each time. It exits 1
# when it knows nothing of some of them (a fresh machine knows nothing of most)
# and prints only the ones it knows; 2 and more are its real errors.
query=0
known=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null) || query=$?
if [ "$query" -gt 1 ]; then
  echo "install-deps.sh: dpkg-query -W failed (status $query); check that dpkg works (dpkg --audit), then run this again" >&2
  exit 1
fi
installed=" $(awk '$2 ~ /^(installed|triggers-pending|triggers-awaited)$/ { printf "%s ", $1 }' <<<"$known")"
missing=()
for p in "${packages[@]}"; do
  [[ $installed == *" $p "* ]] || missing+=("$p")
done

# Runs apt-get $@ (as root, or through sudo); on failure, one line names the
# call and what to do.
apt_get() {
  local status=0 how=
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get "$@" || status=$?
  else
    how="sudo "
    sudo apt-get "$@" || status=$?
  fi
  [ "$status" -eq 0 ] && return
  echo "install-deps.sh: ${how}apt-get $* failed (status $status); fix what apt-get or sudo says above (a package name, the network, your password), then run it again" >&2
  exit 1
}

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Missing Debian packages; install them as root, then run this again:" >&2
      echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    echo "Installing the missing Debian packages with apt-get (${missing[*]}); sudo asks for your password."
  fi
  apt_get update
  apt_get install -y --no-install-recommends "${missing[@]}"
fi

# A locale that writes decimals with a comma: the tests check that the tool's
# texts keep their point under it.
if [ "${1:-test}" = test ] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  [ "$(id -u)" -eq 0 ] || { echo "install-deps.sh: the tests need the de_DE.UTF-8 locale; run this as root." >&2; exit 1; }
  grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen
fi
