#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on Wayland: weston's headless backend on a private socket, no display needed.

usage: wayland_test.py <wayland_driver> <weston_remote module> <folder of the launcher>

The driver maps the main window, plays a few keys and opens each modal window and message box,
checking that each is a transient window of its owner, and leaves About open. Then weston lists
the windows it shows (the main window with its size and an app_id that names the launcher, and
About) and sends the main window its close request, as a desktop's close box does: the program
must end with status 0.
Skips (77) only when weston is not installed.
"""
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SOCKET = "lumivorne-test"


class Failure(Exception):
    pass


def read_line(stream, until, what):
    """The next line of an unbuffered pipe (select sees no line a buffer already holds), or a
    Failure once `until` (monotonic) has passed."""
    left = until - time.monotonic()
    if left <= 0 or not select.select([stream], [], [], left)[0]:
        raise Failure(f"no answer while waiting for {what}")
    line = stream.readline()
    if not line:
        raise Failure(f"the stream ended while waiting for {what}")
    return line.decode(errors="replace").rstrip("\n")


def start_weston(runtime, module, log):
    fifo = os.path.join(runtime, "commands")
    os.mkfifo(fifo)
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET")}
    env.update(XDG_RUNTIME_DIR=runtime, LUMIVORNE_WESTON_COMMANDS=fifo)
    weston = subprocess.Popen(["weston", "--no-config", "--backend=headless-backend.so", f"--socket={SOCKET}",
                               "--idle-time=0", f"--modules={module}"],
                              env=env, stdout=subprocess.PIPE, stderr=log, stdin=subprocess.DEVNULL, bufsize=0)
    until = time.monotonic() + 20
    while not os.path.exists(os.path.join(runtime, SOCKET)):
        if weston.poll() is not None or time.monotonic() > until:
            raise Failure("weston did not start")
        time.sleep(0.05)
    # Opened after weston holds it open for reading, so this never blocks.
    return weston, open(fifo, "w")


def ask(weston, commands, command, last, until):
    """Sends one command; returns weston's answer lines up to and with the one matching `last`."""
    commands.write(command + "\n")
    commands.flush()
    lines = []
    while not lines or not re.match(last, lines[-1]):
        lines.append(read_line(weston.stdout, until, f"weston's answer to {command}"))
    return lines


def check(driver, weston, commands, runtime, desktop_files):
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    env.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland", SDL_AUDIODRIVER="dummy")
    program = subprocess.Popen([driver], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, bufsize=0)
    try:
        until = time.monotonic() + 60
        framed = None
        while True:
            try:
                line = read_line(program.stdout, until, "the driver")
            except Failure:
                program.kill()
                program.wait()
                raise Failure("the driver ended or stalled: " + program.stderr.read().decode(errors="replace").strip())
            print("program:", line, flush=True)
            found = re.match(r"main window \d+x\d+ fixed, with its frame (\d+x\d+)$", line)
            framed = found.group(1) if found else framed
            if line == "ready":
                break
        shown = ask(weston, commands, "list", "end of list$", until)
        for line in shown:
            print("weston:", line, flush=True)
        main = [line for line in shown if line.startswith('toplevel "Lumivorne" ')]
        if len(main) != 1:
            raise Failure(f"weston shows {len(main)} windows titled Lumivorne, not 1")
        app_id = re.search(r'app_id "([^"]*)"', main[0]).group(1)
        if not os.path.exists(os.path.join(desktop_files, app_id + ".desktop")):
            raise Failure(f"app_id {app_id} names no launcher")
        if f" size {framed}" not in main[0]:
            raise Failure(f"weston maps the main window at another size than {framed}, its size with its frame")
        if not any(line.startswith('toplevel "About Lumivorne" ') for line in shown):
            raise Failure("weston does not show the About window")
        start = time.monotonic()
        answer = ask(weston, commands, "close Lumivorne", "closed ", until)[-1]
        if answer != "closed 1":
            raise Failure(f"weston: {answer}")
        status = program.wait(timeout=10)
        print(f"the close request ended the program in {1000 * (time.monotonic() - start):.0f} ms, status {status}")
        if status != 0:
            raise Failure(f"status {status}: " + program.stderr.read().decode(errors="replace").strip())
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def main():
    driver, module, desktop_files = sys.argv[1:4]
    if shutil.which("weston") is None:
        print("weston is not installed (scripts/install-deps installs it)")
        sys.exit(77)
    with tempfile.TemporaryDirectory(prefix="lumivorne-wayland-") as runtime:
        os.chmod(runtime, 0o700)
        log_path = os.path.join(runtime, "weston.log")
        with open(log_path, "w") as log:
            weston = None
            try:
                weston, commands = start_weston(runtime, module, log)
                check(driver, weston, commands, runtime, desktop_files)
            except (Failure, subprocess.TimeoutExpired) as failure:
                print(f"FAIL {failure}")
                with open(log_path) as said:
                    print("weston's log:\n" + said.read())
                sys.exit(1)
            finally:
                if weston is not None:
                    weston.send_signal(signal.SIGTERM)
                    weston.wait(timeout=10)
    print("ok")


if __name__ == "__main__":
    main()
