#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X server with openbox and a session bus whose AT-SPI accessibility
# bus is switched on, as on a desktop where a screen reader runs. Exits 77 (skipped) where these
# are missing.
set -euo pipefail
for tool in xvfb-run dbus-run-session gdbus openbox xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool" >&2; exit 77; }
done
exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" dbus-run-session -- bash -c '
  gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled "<true>" >/dev/null ||
    { echo "skipped: no accessibility bus" >&2; exit 77; }
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  trap "kill $wm 2>/dev/null || true" EXIT
  # openbox is up once it has named the root window'"'"'s supporting window.
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.05; done
  QT_QPA_PLATFORM=xcb "$@"' bash "$@"
