#!/usr/bin/env bash
# Table test of scripts/install-deps.sh over what dpkg may know of a package.
# It runs a copy of install-deps.sh with a package list of its own, the real
# dpkg-query reading a dpkg database this test writes (DPKG_ADMINDIR, which
# dpkg-query(1) reads in place of /var/lib/dpkg), and an apt-get first on PATH
# that records its calls and installs nothing. Needs no root and no network;
# scripts/test.sh runs it first.
set -Eeuo pipefail
trap 'status=$?; [ "$BASH_SUBSHELL" -gt 0 ] ||
  echo "install-deps check: this step failed (status $status): $BASH_COMMAND" >&2' ERR
repo=$(cd "$(dirname "$0")/.." && pwd)

fail() { echo "install-deps check: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts/packages" "$work/dpkg/updates" "$work/bin"
cp "$repo/scripts/install-deps.sh" "$work/scripts/"
calls=$work/apt-get-calls
# apt-get(8) as this test needs it: records each call; exits 100, as the real
# one does, with its own message, for a package no source has (asked of the
# real apt-get here: "E: Unable to locate package brevin-no-such-package").
cat >"$work/bin/apt-get" <<END
#!/bin/sh
printf '%s\n' "\$*" >>"$calls"
for a; do
  case "\$a" in
    brevin-no-such-package) echo "E: Unable to locate package \$a" >&2; exit 100 ;;
  esac
done
END
# Not root: what install-deps.sh asks of sudo goes to the same apt-get.
cat >"$work/bin/sudo" <<END
#!/bin/sh
exec "\$@"
END
chmod 755 "$work/bin/apt-get" "$work/bin/sudo"

# One dpkg status entry: package $1 with the Status field $2 (want, error flag,
# state; dpkg-query(1), "Status"). dpkg-query refuses a triggers-pending
# entry without the triggers it waits for, and a triggers-awaited one without
# the package whose triggers it awaits, so those get the field dpkg writes.
entry() {
  local extra=
  case "$2" in
    *triggers-pending) extra="Triggers-Pending: ldconfig"$'\n' ;;
    *triggers-awaited) extra="Triggers-Awaited: triggers-pending"$'\n' ;;
  esac
  printf 'Package: %s\nStatus: %s\nPriority: optional\nMaintainer: Test <test@example.org>\nArchitecture: amd64\nVersion: 1.0\n%sDescription: test\n\n' "$1" "$2" "$extra"
}

# Each row: package, what dpkg's status file says of it ("-": nothing, dpkg
# has never heard of it), and whether install-deps.sh must install it.
rows=(
  "never-heard-of     -                                 install"
  "selected-only      install_ok_not-installed          install"
  "purged             purge_ok_not-installed            install"
  "config-files-left  deinstall_ok_config-files         install"
  "half-installed     install_reinstreq_half-installed  install"
  "unpacked           install_ok_unpacked               install"
  "half-configured    install_ok_half-configured        install"
  "installed          install_ok_installed              -"
  "held-installed     hold_ok_installed                 -"
  "triggers-pending   install_ok_triggers-pending       -"
  "triggers-awaited   install_ok_triggers-awaited       -"
)
: >"$work/dpkg/status"
: >"$work/scripts/packages/run.txt"
want=()
present=()
for row in "${rows[@]}"; do
  read -r name status action <<<"$row"
  echo "$name" >>"$work/scripts/packages/run.txt"
  [ "$status" = - ] || entry "$name" "${status//_/ }" >>"$work/dpkg/status"
  if [ "$action" = install ]; then want+=("$name"); else present+=("$name"); fi
done

# Runs the copy of install-deps.sh with the fake database and apt-get.
run_install_deps() {
  : >"$calls"
  DPKG_ADMINDIR=$work/dpkg PATH="$work/bin:$PATH" bash "$work/scripts/install-deps.sh" run >"$work/out" 2>&1
}

echo "== every state dpkg may know of a package"
run_install_deps || fail "install-deps.sh failed: $(cat "$work/out")"
expected=$(printf '%s\n' "update" "install -y --no-install-recommends ${want[*]}")
[ "$(cat "$calls")" = "$expected" ] ||
  fail "apt-get was asked:"$'\n'"$(cat "$calls")"$'\n'"expected:"$'\n'"$expected"
printf '  %s\n' "installs: ${want[*]}" "leaves: ${present[*]}"

echo "== everything installed: no apt-get at all"
printf '%s\n' "${present[@]}" >"$work/scripts/packages/run.txt"
run_install_deps || fail "install-deps.sh failed: $(cat "$work/out")"
[ ! -s "$calls" ] || fail "apt-get was asked: $(cat "$calls")"

echo "== a package no source has: one line names apt-get and the package"
printf '%s\n' "${present[@]}" brevin-no-such-package >"$work/scripts/packages/run.txt"
if run_install_deps; then fail "install-deps.sh succeeded with a package no source has"; fi
line=$(grep '^install-deps.sh:' "$work/out") || fail "no line says what failed: $(cat "$work/out")"
[ "$(wc -l <<<"$line")" -eq 1 ] && [[ $line == *"apt-get install"*"brevin-no-such-package"* ]] ||
  fail "the line does not name apt-get and the package: $line"
echo "  $line"

echo "== a dpkg database dpkg-query cannot read: one line, no apt-get"
entry broken "bogus ok installed" >"$work/dpkg/status"
if run_install_deps; then fail "install-deps.sh succeeded on a broken dpkg database"; fi
line=$(grep '^install-deps.sh:' "$work/out") || fail "no line says what failed: $(cat "$work/out")"
[ "$(wc -l <<<"$line")" -eq 1 ] && [[ $line == *dpkg-query* ]] || fail "the line does not name dpkg-query: $line"
[ ! -s "$calls" ] || fail "apt-get was asked: $(cat "$calls")"
echo "  $line"

echo "install-deps check passed: apt-get installs exactly what dpkg does not have installed"
