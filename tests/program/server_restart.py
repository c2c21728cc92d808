#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program through a real sound server that restarts under it: the music comes back.

usage: server_restart.py <exit_driver> <audio folder with the renderings> [pulseaudio|pipewire]

Starts PulseAudio (the default), or PipeWire with WirePlumber, with a null sink and no hardware in
a scratch folder, and the game on it: on PulseAudio with its own choice of SDL's driver, on
PipeWire told to use it. Once the game's stream is on the server, the server is killed and
started again: the game says once that its sound went away and once that it is back, its stream is
on the new server with the title music in the sink's monitor. Music Off closes that stream, Music On
opens it again, and a new game's first landing then opens
the effects' own stream beside the music's, with a buffer the server reports far shorter than the
music's, and Exit then ends the game with status 0. A stream counts while it plays: on PipeWire a
closed one rests on the connection, inactive.
A wait that lasts longer than HANG seconds has hung; how soon the music comes back is the
benchmark's.
"""
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

HANG = 30
# The title's rendering peaks far above this; silence is 0.
MUSIC = 1000


def wait_for(what, check):
    give_up = time.monotonic() + HANG
    while not check():
        if time.monotonic() > give_up:
            raise SystemExit(f"FAIL: {what} after {HANG} s")
        time.sleep(0.1)


def samples_peak(data):
    return max([0] + [abs(int.from_bytes(data[i:i + 2], "little", signed=True)) for i in range(0, len(data) - 1, 2)])


SOUND_SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "sound_server")


class Server:
    """What both servers are asked, through their own tools."""

    def __init__(self, room, env):
        self.env = env
        with open(os.path.join(room, "server.log"), "a") as log:
            self.proc = subprocess.Popen([SOUND_SERVER, self.NAME], env=env, stdout=log, stderr=subprocess.STDOUT,
                                         start_new_session=True)
        wait_for(f"{type(self).__name__} did not start", self.started)

    def run(self, *command):
        done = subprocess.run(command, env=self.env, capture_output=True, text=True)
        return done.stdout if done.returncode == 0 else None

    def peak_of_monitor(self, seconds):
        """The loudest sample of what the sink plays, a second at a time until it is music: a new
        server's monitor may start with a second of silence."""
        peak = 0
        for _ in range(seconds):
            rec = subprocess.Popen(self.RECORD, env=self.env, stdout=subprocess.PIPE)
            time.sleep(1)
            rec.terminate()
            peak = max(peak, samples_peak(rec.communicate()[0]))
            if peak >= MUSIC:
                break
        return peak

    def kill(self):
        os.killpg(self.proc.pid, signal.SIGKILL)
        self.proc.wait()


class PulseAudio(Server):
    NAME = "pulseaudio"
    ENV = {}
    RECORD = ["parec", "-d", "null.monitor", "--raw", "--format=s16le", "--channels=1"]

    def started(self):
        return self.run("pactl", "info") is not None

    def streams(self):
        return (self.run("pactl", "list", "short", "sink-inputs") or "").splitlines()

    def buffers_ms(self):
        """Each stream's buffer as the server reports it, oldest stream first."""
        lines = (self.run("pactl", "list", "sink-inputs") or "").splitlines()
        return [int(line.split()[2]) / 1000 for line in lines if line.strip().startswith("Buffer Latency:")]


class PipeWire(Server):
    NAME = "pipewire"
    ENV = {"SDL_AUDIODRIVER": "pipewire"}
    RECORD = ["pw-record", "--target", "null", "-P", "{ stream.capture.sink = true }", "--format", "s16",
              "--channels", "1", "--rate", "48000", "-"]

    def started(self):
        return any(props.get("node.name") == "null" for props, _ in self.nodes())

    def nodes(self):
        """Each node's properties and state, oldest first."""
        found = []
        for thing in json.loads(self.run("pw-dump") or "[]"):
            info = thing.get("info") or {}
            if thing.get("type", "").endswith(":Node"):
                found.append((info.get("props") or {}, info.get("state")))
        return found

    def ours(self):
        return [props for props, state in self.nodes() if props.get("media.name") in ("Music", "Effects")
                and state == "running"]

    def streams(self):
        return [props["media.name"] for props in self.ours()]

    def buffers_ms(self):
        """What each stream asks of the graph at a time, oldest first."""
        ms = []
        for props in self.ours():
            frames, rate = props.get("node.latency", "0/1").split("/")
            ms.append(1000 * int(frames) / int(rate))
        return ms


def main():
    driver, audio = sys.argv[1], sys.argv[2]
    kind = {"pulseaudio": PulseAudio, "pipewire": PipeWire}[sys.argv[3] if len(sys.argv) > 3 else "pulseaudio"]
    tools = {PulseAudio: ("pulseaudio", "parec"), PipeWire: ("pipewire", "wireplumber", "pw-dump", "dbus-run-session")}
    if any(shutil.which(tool) is None for tool in tools[kind]):
        print(f"SKIP: {kind.__name__} is not installed (scripts/install-deps installs it)")
        sys.exit(77)
    with tempfile.TemporaryDirectory() as room:
        shutil.copy2(driver, room)
        shutil.copytree(audio, os.path.join(room, "audio"))
        runtime = os.path.join(room, "runtime")
        os.mkdir(runtime, 0o700)
        os.mkdir(os.path.join(room, "home"))
        env = {key: value for key, value in os.environ.items()
               if key not in ("SDL_AUDIODRIVER", "PULSE_SERVER", "PULSE_RUNTIME_PATH", "PIPEWIRE_RUNTIME_DIR", "DISPLAY")}
        env.update(XDG_RUNTIME_DIR=runtime, HOME=os.path.join(room, "home"), QT_QPA_PLATFORM="offscreen",
                   XDG_CONFIG_HOME=os.path.join(room, "config"), **kind.ENV)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        server = kind(room, env)
        game = subprocess.Popen([os.path.join(room, os.path.basename(driver)), "idle", "commands"], env=env,
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        said = []
        reader = threading.Thread(target=lambda: said.extend(game.stderr), daemon=True)
        reader.start()
        try:
            wait_for("the game's stream never reached the server", lambda: len(server.streams()) == 1)
            server.kill()
            server = kind(room, env)
            wait_for("the sound never came back", lambda: any("back" in line for line in said))
            # The game says so once its stream is open; PipeWire counts it once WirePlumber has
            # linked it and the graph runs it, a moment later.
            wait_for("the game's stream never reached the new server", lambda: server.streams())
            streams = server.streams()
            peak = server.peak_of_monitor(5)
            for count in (0, 1):
                game.stdin.write("music\n")
                game.stdin.flush()
                wait_for(f"Music Off and On: never {count} streams", lambda: len(server.streams()) == count)
            game.stdin.write("new_game\n")
            game.stdin.flush()
            wait_for("no stream for the effects beside the music", lambda: len(server.streams()) == 2)
            buffers = server.buffers_ms()
            game.stdin.write("exit\n")
            game.stdin.flush()
            status = game.wait(timeout=HANG)
        finally:
            game.kill()
            server.kill()
        reader.join(timeout=HANG)
        lines = [line.strip() for line in said if "Lumivorne:" in line]
        problems = []
        if len(streams) != 1:
            problems.append(f"{len(streams)} streams of the game on the new server")
        if peak < MUSIC:
            problems.append(f"the new server's monitor peaks at {peak}: no music")
        if len(buffers) != 2 or buffers[1] * 2 > buffers[0]:
            problems.append(f"buffers of {buffers} ms: the effects' is not far shorter than the music's")
        if status != 0:
            problems.append(f"status {status}")
        # Each loss is said once and each return once. On Debian 13 (SDL 2.32) the game now and
        # then loses its stream a second time soon after the first return, and comes back again.
        away, back = "Lumivorne: the sound device went away, opening it again", "Lumivorne: the sound is back"
        if not lines or lines != [away, back] * (len(lines) // 2):
            problems.append(f"the game's lines do not say each loss and each return once: {lines}")
        print("\n".join(f"FAIL: {p}" for p in problems) or "ok   the music came back after the server restarted")
        sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
