#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Ends the real program from every state, by Exit, the close box, SIGTERM and SIGINT.

usage: exit_table.py <exit_driver> [bound in ms]

The close box is what a window manager sends: a WM_DELETE_WINDOW client message to the main
window, on a real X server (Xvfb, started here) with the program on Qt's xcb platform. Closing the
window from inside the program would skip the road where Qt drops the requests to a window that
its own modality blocks.

Each row starts the program, waits for the driver's "reached <state>" line and measures from
there: the program must be gone, with status 0 after Exit or Close and killed by the signal
after a signal. Still running after 10 s counts as hung. The test itself sets no bound on the
time an end takes, which depends on the machine; run by hand with a bound, as a benchmark, a
row fails that takes longer. Every row starts right after the previous one has ended, so each
one also shows that a second instance starts and works after the first.
"""
import ctypes
import os
import select
import signal
import struct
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


class XServer:
    """A virtual X server for the rows that close the window as a window manager does."""

    def __init__(self, screen="1024x768x24"):
        read, write = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp"],
                                     pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.display = ":" + numbers.readline().strip()
        if self.display == ":":
            raise RuntimeError("Xvfb did not start")
        self.xcb = ctypes.CDLL("libxcb.so.1")
        self.xcb.xcb_connect.restype = ctypes.c_void_p
        self.xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
        self.xcb.xcb_intern_atom.restype = ctypes.c_uint
        self.xcb.xcb_intern_atom.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint16, ctypes.c_char_p]
        self.xcb.xcb_intern_atom_reply.restype = ctypes.POINTER(ctypes.c_uint32 * 3)
        self.xcb.xcb_intern_atom_reply.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_void_p]
        self.xcb.xcb_send_event.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint32, ctypes.c_uint32, ctypes.c_char_p]
        self.xcb.xcb_flush.argtypes = [ctypes.c_void_p]
        self.xcb.xcb_disconnect.argtypes = [ctypes.c_void_p]
        self.connection = self.xcb.xcb_connect(self.display.encode(), None)
        self.protocols = self.atom(b"WM_PROTOCOLS")
        self.delete = self.atom(b"WM_DELETE_WINDOW")

    def atom(self, name):
        reply = self.xcb.xcb_intern_atom_reply(self.connection, self.xcb.xcb_intern_atom(self.connection, 0, len(name), name), None)
        return reply.contents[2]

    def close_window(self, window):
        # xcb_client_message_event_t: type 33, format 32, sequence, window, message type, 5 words.
        event = struct.pack("<BBHII5I", 33, 32, 0, window, self.protocols, self.delete, 0, 0, 0, 0)
        self.xcb.xcb_send_event(self.connection, 0, window, 0, event)
        self.xcb.xcb_flush(self.connection)

    def stop(self):
        self.xcb.xcb_disconnect(self.connection)
        self.proc.terminate()
        self.proc.wait()


def run(driver, state, way, bound_ms, x_server):
    """Returns what went wrong (or None) and how long the end took in ms."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="dummy")
    if way == "close":
        env.update(QT_QPA_PLATFORM="xcb", DISPLAY=x_server.display)
    driver_way = "menu" if way == "menu" else "wait"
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
    if way == "close":
        x_server.close_window(int(line.split()[2]))
        expected = 0
    elif way.startswith("SIG"):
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
    if bound_ms is not None and took > bound_ms:
        return f"took {took:.0f} ms", took
    return None, took


def main():
    driver = sys.argv[1]
    bound_ms = float(sys.argv[2]) if len(sys.argv) > 2 else None
    failed = 0
    x_server = XServer()
    for state, way in rows():
        problem, took = run(driver, state, way, bound_ms, x_server)
        ended = f"{took:4.0f} ms" if took is not None else ""
        print(f"{'FAIL' if problem else 'ok  '} {state:18} {way:14} {ended} {problem or ''}", flush=True)
        failed += problem is not None
    x_server.stop()
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
