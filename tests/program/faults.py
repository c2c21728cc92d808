#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program with broken surroundings: it plays on, ends when asked, and says at most one
line per fault.

usage: faults.py <exit_driver> <audio folder of the source tree> <library that makes game controllers fail>

Each case copies the driver into a folder of its own with an audio folder beside it as the game
expects, breaks one thing, then plays until a piece has landed and cleared a run, and again until
a game has ended, and closes the window: status 0, and at most one line on standard error more
than a run with nothing broken says. A run still going after HANG seconds has hung.
"""
import os
import shutil
import subprocess
import sys
import tempfile

STATES = ["clearing", "list_modeless"]
HANG = 20

# A sound server that takes the connection and never answers, as a hung one looks from outside,
# under the process name it is given.
HUNG_SERVER = r"""
import ctypes, socket, sys
ctypes.CDLL(None).prctl(15, sys.argv[2].encode(), 0, 0, 0)
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(64)
print("listening", flush=True)
held = []
while True:
    held.append(server.accept()[0])
"""


def audio_files(audio):
    for folder in ("sounds", "music"):
        for name in sorted(os.listdir(os.path.join(audio, folder))):
            yield os.path.join(folder, name)


def cases(audio, no_controllers):
    """(name, how to break the room, lines allowed on standard error[, what one of them must say])."""
    yield "nothing broken", lambda room, env: None, 0
    yield "no game controllers", lambda room, env: preload(env, no_controllers), 1, "no gamepads"
    yield "no sound device", lambda room, env: env.update(SDL_AUDIODRIVER="no-such-device"), 1
    # ALSA that finds no card: libasound has lines of its own to say about that.
    yield "no sound card", lambda room, env: env.update(SDL_AUDIODRIVER="alsa", ALSA_CONFIG_PATH=os.path.join(room, "no-alsa.conf")), 1
    yield "audio folder missing", lambda room, env: shutil.rmtree(os.path.join(room, "audio")), 1
    for name in audio_files(audio):
        yield f"{name} garbage", lambda room, env, n=name: write(os.path.join(room, "audio", n), os.urandom(3000)), 1
        yield f"{name} empty", lambda room, env, n=name: write(os.path.join(room, "audio", n), b""), 1
    # PipeWire's stand-in for PulseAudio, and PulseAudio itself.
    for name in ("pipewire-pulse", "pulseaudio"):
        yield f"sound server {name} hung", lambda room, env, n=name: hung_server(room, env, n), 1
    yield "no fonts at all", lambda room, env: env.update(FONTCONFIG_FILE=font_config(room, [])), 1
    yield "no stand-in for Neuropolitical", lambda room, env: env.update(
        FONTCONFIG_FILE=font_config(room, ["/usr/share/fonts/truetype/dejavu"])), 1


def preload(env, library):
    env["LD_PRELOAD"] = library
    # Under the sanitizers their runtime would insist on being loaded first.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))


def hung_server(room, env, name):
    """Returns the listener, for the caller to stop."""
    folder = os.path.join(env["XDG_RUNTIME_DIR"], "pulse")
    os.mkdir(folder, 0o700)
    listener = subprocess.Popen([sys.executable, "-c", HUNG_SERVER, os.path.join(folder, "native"), name],
                                stdout=subprocess.PIPE)
    listener.stdout.readline()
    # The game's own choice of driver, and nothing of the user's sound setup.
    for variable in ("SDL_AUDIODRIVER", "PULSE_SERVER", "PULSE_RUNTIME_PATH", "PIPEWIRE_RUNTIME_DIR"):
        env.pop(variable, None)
    env["HOME"] = room
    return listener


def write(path, data):
    with open(path, "wb") as out:
        out.write(data)


def font_config(room, folders):
    path = os.path.join(room, "fonts.conf")
    dirs = "".join(f"<dir>{folder}</dir>" for folder in folders)
    write(path, f"<?xml version='1.0'?><fontconfig>{dirs}<cachedir>{room}/font-cache</cachedir></fontconfig>".encode())
    return path


def run_case(driver, audio, fault, allowed, healthy, expect=None):
    """Returns what went wrong, or None; healthy collects what an unbroken run says."""
    with tempfile.TemporaryDirectory() as room:
        shutil.copy2(driver, room)
        shutil.copytree(audio, os.path.join(room, "audio"))
        runtime = os.path.join(room, "runtime")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="dummy", XDG_RUNTIME_DIR=runtime)
        helper = fault(room, env)
        try:
            return run_states(room, driver, env, allowed, healthy, expect)
        finally:
            if helper is not None:
                helper.kill()
                helper.wait()


def run_states(room, driver, env, allowed, healthy, expect):
    for state in STATES:
        try:
            done = subprocess.run([os.path.join(room, os.path.basename(driver)), state, "close"], env=env,
                                  capture_output=True, timeout=HANG)
        except subprocess.TimeoutExpired:
            return f"{state}: still running after {HANG} s"
        said = done.stderr.decode(errors="replace").splitlines()
        if done.returncode != 0 or f"reached {state}".encode() not in done.stdout:
            return f"{state}: status {done.returncode}: " + " | ".join(said[:3])
        # The test platform's own notes are said by every run; only the rest is the fault's.
        healthy.setdefault(state, set(said))
        news = [line for line in said if line not in healthy[state]]
        if len(news) > allowed:
            return f"{state}: {len(news)} lines on standard error: " + " | ".join(news[:3])
        if expect and not any(expect in line for line in news):
            return f"{state}: the fault was not met; nothing says {expect!r}"
    return None


def main():
    driver, audio, no_controllers = sys.argv[1], sys.argv[2], sys.argv[3]
    failed = 0
    healthy = {}
    for name, fault, allowed, *expect in cases(audio, no_controllers):
        problem = run_case(driver, audio, fault, allowed, healthy, *expect)
        print(f"{'FAIL' if problem else 'ok  '} {name:32} {problem or ''}", flush=True)
        failed += problem is not None
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
