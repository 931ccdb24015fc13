#!/bin/bash
# The bash completion of brevinctl, called as bash calls it: COMP_WORDS split
# at "=" as COMP_WORDBREAKS splits it, and file names with spaces.
# Usage: completion.sh COMPLETION_SCRIPT BREVINCTL
set -u
script=$1
PATH=$(cd "$(dirname "$2")" && pwd):$PATH
compopt() { :; }  # only inside a real completion
# shellcheck source=/dev/null
source "$script"
failures=0

# expect WANT WORD...: completes the last word; WANT is the replies, one per line.
expect() {
    local want=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    _brevinctl
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}")
    if [[ $got != "$want" ]]; then
        local wanted
        mapfile -t wanted <<<"$want"
        echo "FAIL: $* -> $(printf '[%s]' "${COMPREPLY[@]}"), want $(printf '[%s]' "${wanted[@]}")"
        failures=$((failures + 1))
    fi
}

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
touch "my settings.json" other.json

expect $'1000\n2000\n4000\n8000' brevinctl set polling-rate =
expect $'2000' brevinctl set polling-rate = 2
expect $'on\noff' brevinctl set glass-mode = ''
expect $'glass-mode=off' brevinctl set glass-mode=of
expect $'right-click' brevinctl set button.right = right
expect $'polling-rate=' brevinctl set polling-r
expect $'my settings.json' brevinctl import my
expect $'my settings.json\nother.json' brevinctl diff ''
expect $'--dry-run' brevinctl import --dr
expect $'--yes' brevinctl reset --y
expect '' brevinctl reset --dry
expect $'--exit-code' brevinctl diff --ex
expect $'--wait' brevinctl show --w
expect $'reset' brevinctl help res
expect $'diff' brevinctl di
expect $'show\nset' brevinctl s

exit $((failures > 0))
