#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the game says so in one line and ends with status 1, whether none is set,
# an X display cannot be reached, or a Wayland socket is dead.
set -u
bin=$1
expected="Lumivorne needs a graphical desktop: no display could be reached."
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
failed=0
check() {
    local what=$1; shift
    local err status
    err=$(env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" "$@" timeout 20 "$bin" 2>&1 >/dev/null)
    status=$?
    if [ "$status" -ne 1 ] || [ "$err" != "$expected" ]; then
        echo "FAIL $what: status $status, said: $err"
        failed=1
    else
        echo "ok   $what"
    fi
}
check "no display set"
check "unreachable X display" DISPLAY=:99
check "dead Wayland socket" WAYLAND_DISPLAY=wayland-dead XDG_SESSION_TYPE=wayland
check "both unreachable" DISPLAY=:98 WAYLAND_DISPLAY=wayland-dead
exit $failed
