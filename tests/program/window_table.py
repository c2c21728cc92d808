#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The secondary windows of the real program under a real window manager (openbox on Xvfb).

usage: window_table.py <exit_driver>

Each row brings the program into a state, then acts as the player and the window manager do:
close requests (WM_DELETE_WINDOW, as the close box and Alt+F4 send), minimising, menu commands and
answers to message boxes. It then reads what the program reports of its windows and checks it.
Every row ends with Exit, which must end the program with status 0: a crash along the way shows.
"""
import json
import os
import select
import subprocess
import sys
import time

from exit_table import XServer

# How long the window manager and the program get to settle after each act on a real X server.
SETTLE_S = 0.6


def named(report, name):
    return [w for w in report["windows"] if w["name"] == name]


def rect(r):
    x, y, w, h = r
    return x, y, x + w, y + h


def overlap(a, b):
    ax0, ay0, ax1, ay1 = rect(a)
    bx0, by0, bx1, by1 = rect(b)
    return ax0 < bx1 and bx0 < ax1 and ay0 < by1 and by0 < ay1


def inside(frame, area):
    fx0, fy0, fx1, fy1 = rect(frame)
    ax0, ay0, ax1, ay1 = rect(area)
    return ax0 <= fx0 and ay0 <= fy0 and fx1 <= ax1 and fy1 <= ay1


def still_open(name):
    return lambda r: (len(named(r, name)) == 1, f"{name} open: {len(named(r, name))}")


def active_is(name):
    return lambda r: (r["active"] == name, f"active window {r['active']!r}, expected {name!r}")


def no_window(name):
    return lambda r: (not named(r, name), f"{name} still open")


def dialogs_clear_of_field(r):
    main = named(r, "frmMain")[0]["frame"]
    bad = [d["frame"] for d in named(r, "frmDialog") if overlap(d["frame"], main) or not inside(d["frame"], r["area"])]
    return not bad and named(r, "frmDialog"), f"dialogs {bad} over the main window {main} or off the area {r['area']}"


def field_uncovered(r):
    bad = [d["frame"] for d in r["windows"] if d["name"] != "frmMain" and overlap(d["frame"], r["field"])]
    return not bad and named(r, "frmDialog"), f"windows {bad} over the field {r['field']}"


def dialogs_apart(r):
    frames = [d["frame"] for d in named(r, "frmDialog")]
    apart = len(frames) == 2 and not overlap(frames[0], frames[1])
    return apart, f"dialogs {frames}"


def paused(r):
    return r["paused"], "the game runs on"


def every_window_on_the_area(r):
    """Inside the available area; one larger than the area with its title bar at the area's top."""
    def placed(frame, area):
        x, y, w, h = frame
        ax, ay, aw, ah = area
        return inside([x, y, min(w, aw), min(h, ah)], area) and (h <= ah or y == ay) and (w <= aw or x == ax)
    bad = [w for w in r["windows"] if not placed(w["frame"], r["area"])]
    return not bad, f"off the area {r['area']}: {bad}"


# state, environment, screen, [(act, check)...]: an act is a driver command, close:<window>,
# minimise or restore; check is None or a function of the report after the act.
ROWS = [
    # A window behind its own question refuses close requests (the list used to crash here).
    ("reset_box", {}, None, [("close:frmHighscores", still_open("frmHighscores"))]),
    ("empty_name_box", {}, None, [("close:frmDialog", still_open("frmDialog"))]),
    ("speed_value_box", {}, None, [("close:frmAdjustSpeedLevels", still_open("frmAdjustSpeedLevels"))]),
    # New Game leaves the field clear; two dialogs never cover each other.
    ("list_modeless", {}, "1600x1000x24", [("new_game", no_window("frmHighscores"))]),
    ("game_over_dialog", {}, "1600x1000x24", [("new_game", dialogs_clear_of_field)]),
    ("game_over_dialog", {}, None, [("new_game", field_uncovered)]),
    ("game_over_dialog", {}, "1600x1000x24", [("new_game", None), ("end_ranked", dialogs_apart)]),
    # Answered questions and closed windows give the keys back to the window that opened them.
    ("speed_value_box", {}, None, [("answer", active_is("frmAdjustSpeedLevels"))]),
    ("empty_name_box", {}, None, [("answer", active_is("frmDialog"))]),
    ("reset_box", {}, None, [("answer", active_is("frmHighscores"))]),
    ("game_over_dialog", {}, None, [("how_to_play", None), ("close_modal", active_is("frmDialog"))]),
    # Minimised, the game pauses, and restoring does not resume it.
    ("playing", {}, None, [("minimise", paused), ("restore", paused)]),
    # Twice the scale on a small screen: the main window's title bar stays on the screen.
    ("idle", {"QT_SCALE_FACTOR": "2"}, "1280x1024x24", [(None, every_window_on_the_area)]),
]


class Session:
    """One X server with openbox on it."""

    def __init__(self, screen):
        self.x = XServer(screen or "1024x768x24")
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=self.x.display),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(SETTLE_S)

    def stop(self):
        self.wm.terminate()
        self.wm.wait()
        self.x.stop()


def read_line(proc, deadline):
    left = deadline - time.monotonic()
    if left <= 0 or not select.select([proc.stdout], [], [], left)[0]:
        return None
    return proc.stdout.readline().decode()


def run(driver, state, env, screen, acts):
    session = Session(screen)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=session.x.display, SDL_AUDIODRIVER="dummy", **env)
    proc = subprocess.Popen([driver, state, "commands"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, env=env)
    try:
        return act_all(proc, session, acts)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        session.stop()


def act_all(proc, session, acts):
    deadline = time.monotonic() + 30
    line = ""
    while not line.startswith("reached"):
        line = read_line(proc, deadline)
        if not line:
            return "never reached the state: " + (proc.stderr.read().decode(errors="replace").strip() if proc.poll() is not None else "")
    main_id = line.split()[2]
    time.sleep(SETTLE_S)

    def send(command):
        proc.stdin.write(command.encode() + b"\n")
        proc.stdin.flush()

    for act, check in acts:
        if act is None:
            pass
        elif act.startswith("close:"):
            send("report")
            ids = ids_of(proc, act.split(":")[1], deadline)
            if not ids:
                return "no window " + act
            session.x.close_window(ids[0])
        elif act in ("minimise", "restore"):
            xdotool = "windowminimize" if act == "minimise" else "windowactivate"
            subprocess.run(["xdotool", xdotool, main_id], env=dict(os.environ, DISPLAY=session.x.display), check=True)
        else:
            send(act)
        time.sleep(SETTLE_S)
        if proc.poll() is not None:
            return f"ended with status {proc.returncode} after {act}"
        # A check that holds must keep holding after the settling time; one that does not yet
        # gets a few seconds more (a game that ends waits one step).
        give_up = time.monotonic() + 5
        while check is not None:
            send("report")
            line = read_line(proc, deadline)
            if not line:
                return f"no report after {act}"
            good, why = check(json.loads(line))
            if good:
                break
            if time.monotonic() > give_up:
                return f"after {act}: {why}"
            time.sleep(0.2)
    send("exit")
    try:
        status = proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        return "Exit did not end the program"
    return None if status == 0 else f"Exit ended with status {status}"


def ids_of(proc, name, deadline):
    """The X window ids of the visible windows called name, from the driver's own look."""
    line = read_line(proc, deadline)
    report = json.loads(line) if line else {"windows": []}
    return [w["id"] for w in named(report, name)]


def main():
    driver = sys.argv[1]
    failed = 0
    for state, env, screen, acts in ROWS:
        problem = run(driver, state, env, screen, acts)
        steps = " ".join(str(act) for act, _ in acts)
        print(f"{'FAIL' if problem else 'ok  '} {state:18} {steps:40} {problem or ''}", flush=True)
        failed += problem is not None
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
