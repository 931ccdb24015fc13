#!/usr/bin/env bash
# Installs the Debian packages that are missing:
#   install-deps.sh run    what building and running the tool needs (packages/run.txt)
#   install-deps.sh        that and what the tests add (packages/test.txt)
# As root it runs apt-get itself; as a user it says what it is about to do and
# runs only apt-get through sudo.
set -euo pipefail
cd "$(dirname "$0")"
lists=(packages/run.txt)
case "${1:-test}" in
  run) ;;
  test) lists+=(packages/test.txt) ;;
  *) echo "usage: install-deps.sh [run|test]" >&2; exit 2 ;;
esac

mapfile -t packages < <(cat "${lists[@]}" | sed -e 's/#.*//' -e 's/[[:space:]]//g' | grep -v '^$')
# One dpkg-query for all: it reads dpkg's whole database each time.
installed=" $(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
  awk '$2 " " $3 " " $4 == "install ok installed" { printf "%s ", $1 }')"
missing=()
for p in "${packages[@]}"; do
  [[ $installed == *" $p "* ]] || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Missing Debian packages; install them as root, then run this again:" >&2
      echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    echo "Installing the missing Debian packages with apt-get (${missing[*]}); sudo asks for your password."
    sudo apt-get update
    sudo apt-get install -y --no-install-recommends "${missing[@]}"
  else
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
fi

# A locale that writes decimals with a comma: the tests check that the tool's
# texts keep their point under it.
if [ "${1:-test}" = test ] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  [ "$(id -u)" -eq 0 ] || { echo "The tests need the de_DE.UTF-8 locale; run this as root." >&2; exit 1; }
  grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen
fi
