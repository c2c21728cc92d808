#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the game says so in one line and ends with status 1, whether none is set,
# an X display cannot be reached, or a Wayland socket is dead.
set -u
bin=$1
expected="Lumivorne needs a graphical desktop: no display could be reached."
runtime=$(mktemp -d)
# An X display that cannot be reached whatever else runs here: a number no server uses, claimed with
# the lock file X servers themselves take, so none can start on it while the test runs.
claim_display() {
    local n
    for ((n = 4000 + RANDOM % 1000; ; n++)); do
        [ -e "/tmp/.X11-unix/X$n" ] && continue
        grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix && continue
        (set -o noclobber; printf '%10d\n' $$ >"/tmp/.X$n-lock") 2>/dev/null || continue
        lock=/tmp/.X$n-lock
        display=:$n
        return
    done
}
lock=""
trap 'rm -rf "$runtime" $lock' EXIT
claim_display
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
check "unreachable X display" DISPLAY="$display"
check "dead Wayland socket" WAYLAND_DISPLAY=wayland-dead XDG_SESSION_TYPE=wayland
check "both unreachable" DISPLAY="$display" WAYLAND_DISPLAY=wayland-dead
exit $failed
