#!/usr/bin/env python3
"""Ends the real program from every state, by Exit, the close box, SIGTERM and SIGINT.

usage: exit_table.py <exit_driver> <bound in ms>

Each row starts the program, waits for the driver's "reached <state>" line and measures from
there: the program must be gone within the bound, with status 0 after Exit or Close and killed
by the signal after a signal. Every row starts right after the previous one has ended, so each
one also shows that a second instance starts and works after the first.
"""
import os
import select
import signal
import subprocess
import sys
import time

# The states with the main window taking input, where Exit can be reached from the menu.
MENU_REACHABLE = ["idle", "playing", "paused", "clearing", "blocked_spawn", "game_over_dialog", "list_modeless"]
MODAL = ["list_modal", "about", "how_to_play", "controls", "speed_editor",
         "donation_box", "empty_name_box", "reset_box", "speed_value_box"]
WAYS_EVERYWHERE = ["close", "SIGTERM", "SIGINT", "SIGTERM twice"]


def rows():
    for state in MENU_REACHABLE + MODAL:
        ways = (["menu"] if state in MENU_REACHABLE else []) + WAYS_EVERYWHERE
        for way in ways:
            yield state, way


def run(driver, state, way, bound_ms):
    """Returns what went wrong (or None) and how long the end took in ms."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="dummy")
    driver_way = way if way in ("menu", "close") else "wait"
    proc = subprocess.Popen([driver, state, driver_way], stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    deadline = time.monotonic() + 20
    line = b""
    while not line.startswith(b"reached"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([proc.stdout], [], [], left)[0]:
            proc.kill()
            proc.wait()
            return "never reached the state", None
        line = proc.stdout.readline()
        if not line:
            proc.wait()
            return "ended before reaching the state: " + proc.stderr.read().decode(errors="replace").strip(), None
    start = time.monotonic()
    if way.startswith("SIG"):
        number = signal.SIGTERM if way.startswith("SIGTERM") else signal.SIGINT
        os.kill(proc.pid, number)
        if way.endswith("twice"):
            try:
                os.kill(proc.pid, number)
            except ProcessLookupError:
                pass
        expected = -number
    else:
        expected = 0
    try:
        status = proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
        return "still running 10 s after the request", None
    took = (time.monotonic() - start) * 1000
    proc.stdout.close()
    proc.stderr.close()
    if status != expected:
        return f"status {status}, expected {expected}", took
    if took > bound_ms:
        return f"took {took:.0f} ms", took
    return None, took


def main():
    driver, bound_ms = sys.argv[1], float(sys.argv[2])
    failed = 0
    for state, way in rows():
        problem, took = run(driver, state, way, bound_ms)
        ended = f"{took:4.0f} ms" if took is not None else ""
        print(f"{'FAIL' if problem else 'ok  '} {state:18} {way:14} {ended} {problem or ''}", flush=True)
        failed += problem is not None
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
