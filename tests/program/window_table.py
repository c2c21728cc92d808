#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The secondary windows of the real program under real window managers (openbox, xfwm4) on Xvfb.

usage: window_table.py <exit_driver>

Each row brings the program into a state, then acts as the player and the window manager do:
close requests (WM_DELETE_WINDOW, as the close box and Alt+F4 send), minimising, menu commands,
answers to message boxes, real key presses and another program taking the keyboard. It then reads
what the program reports of its windows, and what the X server knows of them, and checks it.
Every row ends with Exit, which must end the program with status 0: a crash along the way shows.
"""
import json
import os
import select
import subprocess
import sys
import time

from Xlib import X, Xatom, Xutil, display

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


def still_open(name, count=1):
    return lambda r: (len(named(r, name)) == count, f"{name} open: {len(named(r, name))}")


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
    apart = len(frames) >= 2 and not any(overlap(a, b) for i, a in enumerate(frames) for b in frames[i + 1:])
    return apart, f"dialogs {frames}"


def both(*checks):
    def check(r):
        for one in checks:
            good, why = one(r)
            if not good:
                return good, why
        return True, ""
    return check


def modal_is(name):
    return lambda r: (r["modal"] == name, f"modal window {r['modal']!r}, expected {name!r}")


def keyboard_left_alone(r):
    """Another program had the keyboard at game over: it keeps it, and our dialog asks for attention."""
    urgent = [w["name"] for w in r["windows"] if w["urgent"]]
    good = r["other_has_keyboard"] and "frmDialog" in urgent
    return good, f"the other program keeps the keyboard: {r['other_has_keyboard']}; asking for attention: {urgent}"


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


# window managers, state, environment, screen, [(act, check)...]: an act is a driver command,
# close:<window>, key:<X key name> (pressed on the real keyboard), minimise, restore or other_program
# (another program's window takes the keyboard); check is None or a function of the report after
# the act.
OPENBOX = ("openbox",)
EVERY_WM = ("openbox", "xfwm4")
SMALL_2X = ({"QT_SCALE_FACTOR": "2"}, "1280x1024x24")
ROWS = [
    # A window behind its own question refuses close requests (the list used to crash here).
    (OPENBOX, "reset_box", {}, None, [("close:frmHighscores", still_open("frmHighscores"))]),
    (OPENBOX, "empty_name_box", {}, None, [("close:frmDialog", still_open("frmDialog"))]),
    (OPENBOX, "speed_value_box", {}, None, [("close:frmAdjustSpeedLevels", still_open("frmAdjustSpeedLevels"))]),
    # New Game leaves the field clear; two dialogs never cover each other.
    (OPENBOX, "list_modeless", {}, "1600x1000x24", [("new_game", no_window("frmHighscores"))]),
    (OPENBOX, "game_over_dialog", {}, "1600x1000x24", [("new_game", dialogs_clear_of_field)]),
    (OPENBOX, "game_over_dialog", {}, None, [("new_game", field_uncovered)]),
    (OPENBOX, "game_over_dialog", {}, "1600x1000x24", [("new_game", None), ("end_ranked", dialogs_apart)]),
    # The same where the screen has little room beside the main window, or none at twice the scale.
    (OPENBOX, "game_over_dialog", {}, None, [("new_game", None), ("end_ranked", still_open("frmDialog", 2)),
                                             ("new_game", both(field_uncovered, dialogs_apart))]),
    (EVERY_WM, "game_over_dialog", *SMALL_2X, [("new_game", field_uncovered), ("end_ranked", still_open("frmDialog", 2)),
                                              ("new_game", both(field_uncovered, dialogs_apart))]),
    # Answered questions and closed windows give the keys back to the window that opened them.
    (OPENBOX, "speed_value_box", {}, None, [("answer", active_is("frmAdjustSpeedLevels"))]),
    (OPENBOX, "empty_name_box", {}, None, [("answer", active_is("frmDialog"))]),
    (OPENBOX, "reset_box", {}, None, [("answer", active_is("frmHighscores"))]),
    (OPENBOX, "game_over_dialog", {}, None, [("how_to_play", None), ("close_modal", active_is("frmDialog"))]),
    # ... and the main window's shortcuts work at once, without a click on it.
    (EVERY_WM, "speed_value_box", {}, None, [("key:Return", None), ("close:frmAdjustSpeedLevels", None),
                                            ("key:F1", modal_is("frmHowToPlay"))]),
    (EVERY_WM, "reset_box", {}, None, [("key:Return", None), ("key:Return", no_window("frmHighscores")),
                                      ("key:F1", modal_is("frmHowToPlay"))]),
    # A modal window keeps the keys when the main window comes back from the task bar.
    (EVERY_WM, "list_modal", {}, None, [("minimise", None), ("restore", None), ("key:Return", no_window("frmHighscores"))]),
    # A game that ends while the player types in another program leaves the keyboard there.
    (EVERY_WM, "playing", {}, None, [("other_program", None), ("end_ranked", keyboard_left_alone)]),
    # Minimised, the game pauses, and restoring does not resume it.
    (OPENBOX, "playing", {}, None, [("minimise", paused), ("restore", paused)]),
    # Twice the scale on a small screen: the main window's title bar stays on the screen.
    (OPENBOX, "idle", *SMALL_2X, [(None, every_window_on_the_area)]),
]


class Session:
    """One X server with a window manager on it; xfwm4 reads its settings over a session bus."""

    def __init__(self, wm, screen):
        self.x = XServer(screen or "1024x768x24")
        self.env = dict(os.environ, DISPLAY=self.x.display)
        self.bus = None
        if wm == "xfwm4":
            self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.stdout.readline().decode().strip()
            command = ["xfwm4", "--compositor=off", "--sm-client-disable"]
        else:
            command = ["openbox", "--sm-disable"]
        self.wm = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.look = display.Display(self.x.display)
        self.other = None
        root = self.look.screen().root
        managed = self.look.intern_atom("_NET_SUPPORTING_WM_CHECK")
        give_up = time.monotonic() + 10
        while root.get_full_property(managed, Xatom.WINDOW) is None and time.monotonic() < give_up:
            time.sleep(0.05)
        time.sleep(SETTLE_S)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def open_other_program(self):
        """A window of another program, which gets the keyboard as a click on it would give it."""
        screen = self.look.screen()
        self.other = screen.root.create_window(0, 0, 200, 100, 0, screen.root_depth, X.InputOutput,
                                               X.CopyFromParent, background_pixel=screen.white_pixel)
        self.other.set_wm_name("other program")
        self.other.set_wm_hints(flags=Xutil.InputHint, input=1)
        self.other.map()
        self.look.flush()
        time.sleep(SETTLE_S)
        self.xdotool("windowactivate", "--sync", str(self.other.id))

    def add_what_x_knows(self, report):
        """Which windows ask for attention, and whether the other program has the keyboard."""
        demands = self.look.intern_atom("_NET_WM_STATE_DEMANDS_ATTENTION")
        state = self.look.intern_atom("_NET_WM_STATE")
        for window in report["windows"]:
            w = self.look.create_resource_object("window", window["id"])
            hints = w.get_wm_hints()
            states = w.get_full_property(state, Xatom.ATOM)
            window["urgent"] = bool(hints and hints.flags & Xutil.UrgencyHint) or bool(states and demands in states.value)
        focus = self.look.get_input_focus().focus
        report["other_has_keyboard"] = self.other is not None and getattr(focus, "id", None) == self.other.id
        return report

    def stop(self):
        self.look.close()
        for proc in (self.wm, self.bus):
            if proc is not None:
                proc.terminate()
                proc.wait()
        self.x.stop()


def read_line(proc, deadline):
    left = deadline - time.monotonic()
    if left <= 0 or not select.select([proc.stdout], [], [], left)[0]:
        return None
    return proc.stdout.readline().decode()


def run(driver, wm, state, env, screen, acts):
    session = Session(wm, screen)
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
        # Each act gets its own time: a row of several on a busy machine may take longer in all.
        deadline = time.monotonic() + 30
        if act is None:
            pass
        elif act.startswith("close:"):
            send("report")
            ids = ids_of(proc, act.split(":")[1], deadline)
            if not ids:
                return "no window " + act
            session.x.close_window(ids[0])
        elif act in ("minimise", "restore"):
            session.xdotool("windowminimize" if act == "minimise" else "windowactivate", main_id)
        elif act.startswith("key:"):
            session.xdotool("key", act.split(":")[1])
        elif act == "other_program":
            session.open_other_program()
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
            good, why = check(session.add_what_x_knows(json.loads(line)))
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
    for wms, state, env, screen, acts in ROWS:
        for wm in wms:
            problem = run(driver, wm, state, env, screen, acts)
            steps = " ".join(str(act) for act, _ in acts)
            scale = "2x" if env else ""
            print(f"{'FAIL' if problem else 'ok  '} {wm:7} {scale:2} {state:18} {steps:40} {problem or ''}", flush=True)
            failed += problem is not None
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
