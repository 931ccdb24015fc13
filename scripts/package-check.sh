#!/usr/bin/env bash
# Builds the Debian package two ways, and checks each: installs it, checks that
# its files are where they belong and valid, starts the installed tool
# offscreen (no mouse) and closes it the way a logout does, then removes the
# package and checks that nothing of it is left.
#   1. The tool and brevinctl alone, in a Release build whose install prefix is not /usr.
#   2. The plain way: `cmake -B <dir>` with no options at all, then
#      `cpack -G DEB` there (which builds every target first).
# Both must install into /usr. Run as root; scripts/test.sh runs it last.
set -Eeuo pipefail
trap 'status=$?; [ "$BASH_SUBSHELL" -gt 0 ] ||
  echo "package check: this step failed (status $status): $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh || exit
package=brevin-config

fail() { echo "package check: $*" >&2; exit 1; }

runtime=
installed=
cleanup() {
  [ -n "$runtime" ] && rm -rf "$runtime"
  if [ -n "$installed" ]; then apt-get purge -y "$package" >/dev/null 2>&1 || true; fi
}
trap cleanup EXIT

# Installs, starts, closes and removes the package $1.
check_package() {
  local deb=$1
  echo "== $deb"
  dpkg-deb --field "$deb" Package Version Architecture Depends
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
    fail "$package is installed already; remove it first (apt-get remove $package)"
  fi

  depends=$(dpkg-deb --field "$deb" Depends)
  for lib in libqt6widgets6 libqt6gui6 libqt6core6 libhidapi-hidraw0 libudev1 libc6 libstdc++6; do
    grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
  done

  installed=1
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb" >/dev/null

  # What it installed, and nothing more.
  expected=(
    /usr/bin/brevin-config
    /usr/bin/brevinctl
    /usr/share/man/man1/brevinctl.1.gz
    /usr/share/bash-completion/completions/brevinctl
    /usr/lib/udev/rules.d/70-brevin-mouse.rules
    /usr/share/applications/com.quillex.BrevinConfig.desktop
    /usr/share/icons/hicolor/scalable/apps/com.quillex.BrevinConfig.svg
    /usr/share/metainfo/com.quillex.BrevinConfig.metainfo.xml
  )
  mapfile -t files < <(dpkg -L "$package" | while read -r f; do [ -d "$f" ] || echo "$f"; done | sort)
  mapfile -t wanted < <(printf '%s\n' "${expected[@]}" | sort)
  [ "${files[*]}" = "${wanted[*]}" ] || fail "installed files differ: ${files[*]}"
  for f in "${expected[@]}"; do [ -f "$f" ] || fail "missing $f"; done
  [ -x /usr/bin/brevin-config ] || fail "/usr/bin/brevin-config is not executable"
  # The command line, its man page and its completion.
  /usr/bin/brevinctl --help | grep -q '^Exit status:' || fail "brevinctl --help: $(/usr/bin/brevinctl --help 2>&1)"
  zcat /usr/share/man/man1/brevinctl.1.gz | grep -q '^\.SH "EXIT STATUS"' || fail "the man page lacks its EXIT STATUS section"
  # Set apart, not as a prefix: bash takes no array assignment before a command.
  bash -c 'source /usr/share/bash-completion/completions/brevinctl &&
           COMP_WORDS=(brevinctl set polling-r) && COMP_CWORD=2 && _brevinctl &&
           [ "${COMPREPLY[*]}" = "polling-rate=" ]' || fail "bash completion of setting names"

  rule=/usr/lib/udev/rules.d/70-brevin-mouse.rules
  grep -q 'SUBSYSTEM=="hidraw"' "$rule" && grep -q 'TAG+="uaccess"' "$rule" || fail "rule: $(cat "$rule")"
  if grep -v '^#' "$rule" | grep -q 'MODE'; then fail "the rule sets a mode"; fi
  desktop-file-validate /usr/share/applications/com.quillex.BrevinConfig.desktop
  appstreamcli validate --no-net /usr/share/metainfo/com.quillex.BrevinConfig.metainfo.xml >/dev/null

  # Start the installed tool with no mouse, offscreen, and ask it to close as a
  # logout would: it must have started (its instance lock is held) and must
  # end by itself, with status 0 and nothing on its error output.
  runtime=$(mktemp -d)
  XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen /usr/bin/brevin-config 2>"$runtime/stderr" &
  tool=$!
  # Two events, polled with a bound that only fails: its instance lock held,
  # then SIGTERM caught (the signal's bit in SigCgt, proc(5)): from then on a
  # termination request waits in its pipe for whatever event loop runs next.
  lock="$runtime/QLX Brevin 8k Configuration Tool.lock"
  local deadline=$((SECONDS + 60))
  until [ -f "$lock" ] && ! flock -n "$lock" true 2>/dev/null; do
    kill -0 "$tool" 2>/dev/null || fail "the installed tool ended before it held its instance lock: $(cat "$runtime/stderr")"
    [ "$SECONDS" -lt "$deadline" ] || fail "the installed tool did not take its instance lock within 60 s"
    sleep 0.05
  done
  catches_term() {
    local caught
    caught=$(awk '$1 == "SigCgt:" { print $2 }' "/proc/$tool/status" 2>/dev/null) || return 1
    [ -n "$caught" ] && (((0x$caught >> (15 - 1)) & 1))
  }
  until catches_term; do
    kill -0 "$tool" 2>/dev/null || fail "the installed tool ended before it caught SIGTERM: $(cat "$runtime/stderr")"
    [ "$SECONDS" -lt "$deadline" ] || fail "the installed tool did not catch SIGTERM within 60 s of its start"
    sleep 0.05
  done
  kill -TERM "$tool"
  status=0
  deadline=$((SECONDS + 60))
  while kill -0 "$tool" 2>/dev/null; do
    if [ "$SECONDS" -ge "$deadline" ]; then kill -KILL "$tool"; fail "the tool did not close within 60 s of SIGTERM"; fi
    sleep 0.05
  done
  wait "$tool" || status=$?
  [ "$status" -eq 0 ] || fail "the tool ended with status $status: $(cat "$runtime/stderr")"
  [ ! -s "$runtime/stderr" ] || fail "the tool wrote errors: $(cat "$runtime/stderr")"

  DEBIAN_FRONTEND=noninteractive apt-get purge -y "$package" >/dev/null
  installed=
  for f in "${expected[@]}"; do [ ! -e "$f" ] || fail "$f is left behind"; done
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "installed"; then
    fail "$package is still known to dpkg"
  fi
  echo "passed: $deb"
}

# 1. Only what the package holds is built (no tests, no demo); the install
#    prefix is another one than the package's.
dir=build-pkg
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/opt/brevin \
  -DBREVIN_BUILD_TESTS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$dir" --target brevin-config brevinctl brevinctl-man
rm -f "$dir"/${package}_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
check_package "$(ls "$PWD/$dir"/${package}_*.deb)"

# 2. As a newcomer or a packager types it: no options, the default generator,
#    build type and install prefix (/usr/local).
plain=build-pkg-plain
cmake -S . -B "$plain" >/dev/null
rm -f "$plain"/${package}_*.deb
grep -q '^CMAKE_INSTALL_PREFIX:PATH=/usr/local$' "$plain/CMakeCache.txt" ||
  fail "the plain build's install prefix is not the default /usr/local"
(cd "$plain" && MAKEFLAGS=-j"$(nproc)" cpack -G DEB >/dev/null)
check_package "$(ls "$PWD/$plain"/${package}_*.deb)"

echo "package check passed: built two ways, installed, started, closed and removed $package"
