#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's sound where players hear it: through real sound servers, next to a playing Quadrapassel.

usage: bench/sound_servers.py BUILD [cpu] [latency] [switch] [underruns] [options]

BUILD is a release build folder with the targets lumivorne, effect_clicks and music_switch built
(cmake -DCMAKE_BUILD_TYPE=Release; cmake --build BUILD -t lumivorne effect_clicks music_switch). Run by hand,
as root on Debian: the script installs what it lacks with apt-get (pulseaudio pulseaudio-utils
pipewire pipewire-pulse wireplumber dbus quadrapassel xvfb xdotool openbox). It starts
and stops everything itself, each in its own folder under /tmp/lumivorne-sound-servers: an Xvfb
display with openbox, PulseAudio with a null sink (at its default 44.1 kHz), and PipeWire with
pipewire-pulse and WirePlumber on a 48 kHz null sink, with no hardware and no systemd, on a bus
of its own (dbus-run-session). Nothing of the user's own sound setup is touched.

cpu        Interleaved rounds (--rounds, default 3, of --seconds, default 20, after a 5 s warm-up):
           on each server the game's title screen, the server's own player (paplay, pw-play)
           playing a long WAV as a music player would, a level-0 game and a Quadrapassel game, its
           effects through the same server, each game once left to fall and once played with
           random arrow keys twice a second (the same keys to both); on PulseAudio also the played
           level-0 game on SDL's dummy driver, on PipeWire also the title and the played game
           through pipewire-pulse (libpulse and SDL's pulseaudio driver) instead of the pipewire
           driver the game chooses there. Each round starts
           the program afresh. Processor time is utime + stime from /proc/PID/stat of the program
           and of the server's processes (pulseaudio; pipewire, pipewire-pulse and wireplumber).
           Prints the median per case, its ratio to Quadrapassel's row with the same keys, and the
           game's resident memory. The median, because on a virtual machine a run of the same
           program now and then costs client and server several times as much throughout (seen
           on PipeWire: 0.7 % or 8-14 % each, at random, gone when both are pinned to one core).
           With --busy, a `nice -n 19 sha256sum /dev/zero` keeps one core busy throughout: such a
           machine charges the waking of an idle virtual core to the thread it wakes, which a
           program on a real processor does not pay, and a busy core is never idle.
latency    Effect latency to the server's mix: effect_clicks plays the click at irregular moments
           and prints the steady clock before each PlayFile while the null sink's monitor is
           recorded. On PulseAudio parec records it with 2 ms fragments, each stamped with the same
           clock when it arrives; on PipeWire bench/mix_cycles stamps each buffer with the graph
           cycle that delivered it and asks for no shorter cycle than the game's (a recorder with
           short fragments would make the graph run that short a cycle, which the game's music
           never does). A click's latency is the stamp of the first buffer holding its onset, less
           its PlayFile time: an upper bound on when the server mixed it. --settings FRAMES@RATE,...
           tries other buffers than the game's own choice; --driver names SDL's driver instead of
           the game's choice (pulseaudio on PulseAudio, pipewire on PipeWire). --beside-music plays
           a silent track on the game's music stream throughout, as the game's music runs beside
           its effects. Each click is expected a level-0 step ahead, as the game expects a
           landing's; --unexpected times clicks that come unannounced, as the first after a
           player drops a piece does.
switch     Music Off and On (--switches times, default 8): music_switch plays the title music and
           switches it off and on at irregular moments, each off for longer than the music's stream
           lingers, and prints the steady clock before each switch; the null sink's monitor is
           recorded as for latency. Prints how soon the mix falls silent after Music Off, and how
           soon the music is heard there after Music On.
underruns  Both servers side by side, the game's title music playing on each for --minutes
           (default 2); with --busy, a `sha256sum /dev/zero` keeps one core busy meanwhile. Counts
           gaps in the recorded monitor (digital silence of 2 ms or more inside the music, which
           never falls silent on the title) and, for PulseAudio, the underruns in its debug log.
           The recorder asks for 10 ms fragments: a long one would make the null sink take that
           much from the game's stream at once, more than it holds. --beside FRAMES adds on
           PulseAudio a stream of clicks with that buffer, its underruns counted apart.
"""
import argparse
import os
import pathlib
import random
import re
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import threading
import time
import wave

RUN = pathlib.Path("/tmp/lumivorne-sound-servers")
DISPLAY = ":83"
PACKAGES = {"pulseaudio": "pulseaudio", "pactl": "pulseaudio-utils", "pipewire": "pipewire",
            "pipewire-pulse": "pipewire-pulse", "wireplumber": "wireplumber",
            "dbus-run-session": "dbus", "Xvfb": "xvfb", "xdotool": "xdotool", "openbox": "openbox"}
QUADRAPASSEL = "/usr/games/quadrapassel"
# Quadrapassel's start button, from its window's top left corner.
QUADRAPASSEL_START = (492, 536)
WARM_UP_S = 5
TICK = os.sysconf("SC_CLK_TCK")


def install_missing():
    missing = sorted({package for tool, package in PACKAGES.items() if shutil.which(tool) is None})
    if not os.path.exists(QUADRAPASSEL):
        missing.append("quadrapassel")
    if missing:
        print("installing", " ".join(missing), flush=True)
        subprocess.run(["apt-get", "install", "-y", "-qq", *missing], check=True, stdout=subprocess.DEVNULL,
                       env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


def game_env(driver, **variables):
    """The environment for the game on SDL's audio driver of that name, or on its own choice."""
    env = dict(os.environ, **variables)
    env.pop("SDL_AUDIODRIVER", None)
    if driver:
        env["SDL_AUDIODRIVER"] = driver
    return env


def cpu_ticks(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])
    except FileNotFoundError:
        return 0


def task_wakeups(pid):
    """Context switches of each of the process's threads: each one a wake-up of a processor."""
    counts = {}
    try:
        for task in pathlib.Path(f"/proc/{pid}/task").iterdir():
            try:
                lines = (task / "status").read_text().splitlines()
            except (FileNotFoundError, ProcessLookupError):
                continue
            counts[task.name] = sum(int(line.split()[1]) for line in lines
                                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")))
    except (FileNotFoundError, ProcessLookupError):
        pass
    return counts


def wakeups(pid):
    return sum(task_wakeups(pid).values())


class WakeupWatch(threading.Thread):
    """A process's wake-ups, its threads that have ended included: the game's sound starts and ends
    threads with each stream, and a thread's count leaves /proc with it. Looks 20 times a second,
    so a thread that lives less than that goes uncounted."""

    def __init__(self, pid):
        super().__init__(daemon=True)
        self.pid, self.seen, self.done, self.lock = pid, {}, threading.Event(), threading.Lock()

    def run(self):
        while not self.done.wait(0.05):
            self.look()

    def look(self):
        counts = task_wakeups(self.pid)
        with self.lock:
            self.seen.update(counts)
            return sum(self.seen.values())

    def stop(self):
        self.done.set()
        self.join()


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def wait_for(check, seconds, what):
    until = time.monotonic() + seconds
    while time.monotonic() < until:
        if check():
            return
        time.sleep(0.1)
    sys.exit(f"sound_servers: {what}")


def stop(proc):
    """Ends a process started here, with the group it leads."""
    if proc is None or proc.poll() is not None:
        return
    os.killpg(proc.pid, signal.SIGTERM)
    try:
        proc.wait(5)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        proc.wait()


def spawn(command, env, log):
    return subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)


class Server:
    """A sound server with a null sink, in a folder of its own."""

    def __init__(self, name):
        self.name = name
        self.folder = RUN / name
        self.proc = None

    def client_env(self):
        return {"PULSE_SERVER": f"unix:{self.folder}/pulse/native"}

    def pactl(self, *args):
        return subprocess.run(["pactl", *args], env=dict(os.environ, **self.client_env()), capture_output=True,
                              text=True).stdout

    def running(self):
        return "Default Sink: null" in self.pactl("info")

    def stop(self):
        stop(self.proc)

    def cpu(self):
        return sum(cpu_ticks(pid) for pid in self.pids())

    def wakeups(self):
        return sum(wakeups(pid) for pid in self.pids())


class PulseAudio(Server):
    rate = 44100
    PLAYER = ["paplay"]

    def start(self, log_level="notice"):
        shutil.rmtree(self.folder, ignore_errors=True)
        (self.folder / "home").mkdir(parents=True)
        env = dict(os.environ, XDG_RUNTIME_DIR=str(self.folder), PULSE_RUNTIME_PATH=str(self.folder / "pulse"),
                   HOME=str(self.folder / "home"))
        self.proc = spawn(["pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=-1", "--disallow-exit",
                           "--load=module-null-sink sink_name=null", "--load=module-native-protocol-unix",
                           f"--log-level={log_level}", f"--log-target=file:{self.folder}/server.log"], env,
                          subprocess.DEVNULL)
        wait_for(self.running, 10, f"PulseAudio did not start; see {self.folder}/server.log")

    def pids(self):
        return [self.proc.pid]

    def underruns_logged(self):
        log = (self.folder / "server.log").read_text(errors="replace")
        streams = re.findall(r"Implicit underrun of '([^']*)'", log)
        names = set(re.findall(r'Created input \d+ "([^"]*)"', log)) | set(streams)
        others = "".join(f", {streams.count(name)} of the {name}" for name in sorted(names - {"Audio Stream"}))
        return f" ({streams.count('Audio Stream')} underruns of the game's stream in the server's debug log{others})"


class PipeWire(Server):
    rate = 48000
    PLAYER = ["pw-play"]

    def client_env(self):
        # Also for SDL's own pipewire driver (SDL_AUDIODRIVER=pipewire, --driver pipewire).
        return dict(super().client_env(), PIPEWIRE_RUNTIME_DIR=str(self.folder))
    PROCESSES = ("pipewire", "pipewire-pulse", "wireplumber")
    CONFIG = """context.properties = { default.clock.rate = 48000 }
context.objects = [
  { factory = adapter
    args = { factory.name = support.null-audio-sink node.name = "null" node.description = "Null"
             media.class = Audio/Sink object.linger = true audio.position = [ FL FR ] audio.rate = 48000 } }
]
"""

    def start(self):
        shutil.rmtree(self.folder, ignore_errors=True)
        config = self.folder / "config/pipewire/pipewire.conf.d"
        config.mkdir(parents=True)
        (config / "null-sink.conf").write_text(self.CONFIG)
        (self.folder / "home").mkdir()
        env = dict(os.environ, XDG_RUNTIME_DIR=str(self.folder), XDG_CONFIG_HOME=str(self.folder / "config"),
                   HOME=str(self.folder / "home"))
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        with open(self.folder / "server.log", "w") as log:
            self.proc = spawn(["dbus-run-session", "--", "sh", "-c",
                               "pipewire & sleep 0.5; pipewire-pulse & wireplumber & wait"], env, log)
        wait_for(self.running, 15, f"PipeWire did not start; see {self.folder}/server.log")

    def pids(self):
        found = []
        for entry in pathlib.Path("/proc").iterdir():
            if not entry.name.isdigit():
                continue
            try:
                if os.getpgid(int(entry.name)) == self.proc.pid and (entry / "comm").read_text().strip() in self.PROCESSES:
                    found.append(int(entry.name))
            except (ProcessLookupError, FileNotFoundError, PermissionError):
                pass
        return found

    def underruns_logged(self):
        # Its pw-top (0.3.65) has no batch mode to read the nodes' error counts from.
        return ""


class Display:
    def __init__(self):
        self.procs = []

    def start(self):
        env = dict(os.environ, DISPLAY=DISPLAY)
        self.procs.append(spawn(["Xvfb", DISPLAY, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], env,
                                subprocess.DEVNULL))
        wait_for(lambda: subprocess.run(["xdotool", "getmouselocation"], env=env, capture_output=True).returncode == 0,
                 10, "Xvfb did not start")
        self.procs.append(spawn(["openbox"], env, subprocess.DEVNULL))
        time.sleep(1)

    def stop(self):
        for proc in reversed(self.procs):
            stop(proc)


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], env=dict(os.environ, DISPLAY=DISPLAY), capture_output=True,
                          text=True).stdout


def window_of(pid, seconds=20):
    found = []
    wait_for(lambda: found.append(xdotool("search", "--onlyvisible", "--pid", pid).split()) or found[-1], seconds,
             f"no window of process {pid}")
    window = found[-1][0]
    xdotool("windowactivate", "--sync", window)
    return window


class Player(threading.Thread):
    """Random arrow keys, twice a second, to the focused window, as a lazy player would."""

    def __init__(self, seed):
        super().__init__(daemon=True)
        self.random = random.Random(seed)
        self.done = threading.Event()

    def run(self):
        while not self.done.wait(0.5):
            xdotool("key", self.random.choice(["Left", "Right"]))


class Case:
    """One program to measure on one server."""

    def __init__(self, name, build, server, kind, keys=True, driver=None):
        self.name, self.build, self.server, self.kind, self.keys, self.driver = name, build, server, kind, keys, driver
        self.game, self.total, self.rss = [], [], []
        self.game_wakeups, self.total_wakeups = [], []

    def launch(self, home):
        env = game_env(self.driver, DISPLAY=DISPLAY, HOME=str(home), XDG_RUNTIME_DIR=str(home), **self.server.client_env())
        env.pop("QT_QPA_PLATFORM", None)
        if self.kind == "player":
            return spawn([*self.server.PLAYER, str(music_file(self.server.rate))], env, subprocess.DEVNULL)
        if self.kind == "quadrapassel":
            proc = spawn([QUADRAPASSEL], env, subprocess.DEVNULL)
            window = window_of(proc.pid)
            xdotool("mousemove", "--window", window, *QUADRAPASSEL_START, "click", "1")
            return proc
        proc = spawn([str(self.build / "lumivorne")], env, subprocess.DEVNULL)
        window_of(proc.pid)
        if self.kind == "game":
            xdotool("key", "F2")
        return proc

    def measure(self, seconds, seed):
        home = RUN / "home"
        shutil.rmtree(home, ignore_errors=True)
        home.mkdir(parents=True)
        proc = self.launch(home)
        watch = WakeupWatch(proc.pid)
        watch.start()
        player = Player(seed) if self.keys else None
        if player:
            player.start()
        time.sleep(WARM_UP_S)
        start = (cpu_ticks(proc.pid), self.server.cpu(), time.monotonic(), watch.look(), self.server.wakeups())
        time.sleep(seconds)
        end = (cpu_ticks(proc.pid), self.server.cpu(), time.monotonic(), watch.look(), self.server.wakeups())
        watch.stop()
        alive = proc.poll() is None
        if alive and self.kind != "quadrapassel":
            self.rss.append(resident_mb(proc.pid))
        if player:
            player.done.set()
            player.join()
        stop(proc)
        if not alive:
            sys.exit(f"sound_servers: {self.name} ended during its round")
        wall = end[2] - start[2]
        percent = [100 * (e - s) / TICK / wall for s, e in zip(start[:2], end[:2])]
        self.game.append(percent[0])
        self.total.append(percent[0] + percent[1])
        woken = [(e - s) / wall for s, e in zip(start[3:], end[3:])]
        self.game_wakeups.append(woken[0])
        self.total_wakeups.append(woken[0] + woken[1])
        print(f"  {self.name:42s} program {percent[0]:5.2f} % {woken[0]:6.0f}/s  server {percent[1]:5.2f} % {woken[1]:6.0f}/s",
              flush=True)


def music_file(rate, seconds=120, level=0.1):
    """A quiet chord at the server's rate, long enough for any round: what the server's own player plays.
    At level 0, silence that keeps a stream playing beside the clicks."""
    path = RUN / f"music-{rate}-{level}.wav"
    if not path.exists():
        import numpy
        t = numpy.arange(rate * seconds) / rate
        tone = level * (numpy.sin(2 * numpy.pi * 220 * t) + numpy.sin(2 * numpy.pi * 277 * t))
        frames = numpy.repeat((tone * 32767).astype("<i2")[:, None], 2, axis=1)
        with wave.open(str(path), "wb") as out:
            out.setnchannels(2)
            out.setsampwidth(2)
            out.setframerate(rate)
            out.writeframes(frames.tobytes())
    return path


def cpu(build, servers, rounds, seconds, busy):
    rows = []
    load = spawn(["nice", "-n", "19", "sha256sum", "/dev/zero"], os.environ, subprocess.DEVNULL) if busy else None
    try:
        for server in servers:
            server.start()
            cases = [Case(f"{server.name}: title screen", build, server, "title", keys=False),
                     Case(f"{server.name}: {server.PLAYER[0]}, a long WAV", build, server, "player", keys=False),
                     Case(f"{server.name}: level-0 game, no keys", build, server, "game", keys=False),
                     Case(f"{server.name}: level-0 game, keys", build, server, "game"),
                     Case(f"{server.name}: Quadrapassel, no keys", build, server, "quadrapassel", keys=False),
                     Case(f"{server.name}: Quadrapassel, keys", build, server, "quadrapassel")]
            if isinstance(server, PulseAudio):
                cases.insert(4, Case("dummy driver: level-0 game, keys", build, server, "game", driver="dummy"))
            else:
                cases.insert(2, Case("via pipewire-pulse: title screen", build, server, "title", keys=False, driver="pulseaudio"))
                cases.insert(5, Case("via pipewire-pulse: level-0 game, keys", build, server, "game", driver="pulseaudio"))
            try:
                for number in range(rounds):
                    print(f"{server.name}, round {number + 1} of {rounds}", flush=True)
                    for case in cases:
                        case.measure(seconds, seed=number)
            finally:
                server.stop()
            rows.extend(cases)
            peers = {case.keys: case for case in cases if case.kind == "quadrapassel"}
            print(f"\n{server.name}, {rounds} rounds of {seconds} s{', one core busy' if busy else ''} "
                  "(% of one core, and wake-ups a second, median of the rounds):")
            print(f"{'case':42s} {'program':>8s} {'server':>7s} {'total':>7s} {'x peer':>7s} "
                  f"{'wake/s':>7s} {'server':>7s} {'total':>7s}  RSS")
            for case in cases:
                game, total = statistics.median(case.game), statistics.median(case.total)
                peer = peers[case.keys]
                ratio = game / statistics.median(peer.game) if case.driver == "dummy" else total / statistics.median(peer.total)
                rss = f"{max(case.rss):.1f} MB" if case.rss else ""
                woken, woken_total = statistics.median(case.game_wakeups), statistics.median(case.total_wakeups)
                print(f"{case.name:42s} {game:8.2f} {total - game:7.2f} {total:7.2f} {ratio:6.2f}x "
                      f"{woken:7.0f} {woken_total - woken:7.0f} {woken_total:7.0f}  {rss}")
            print("(each row against Quadrapassel with the same keys; the dummy row compares the programs alone)\n", flush=True)
    finally:
        stop(load)
    return rows


class Recorder(threading.Thread):
    """parec of the null sink's monitor, each fragment stamped with the steady clock on arrival."""

    def __init__(self, server, latency_ms=2):
        super().__init__(daemon=True)
        self.server = server
        self.proc = subprocess.Popen(["parec", "-d", "null.monitor", "--raw", "--format=s16le", "--channels=2",
                                      f"--rate={server.rate}", f"--latency-msec={latency_ms}"],
                                     env=dict(os.environ, **server.client_env()), stdout=subprocess.PIPE,
                                     start_new_session=True)
        self.chunks = []  # (arrival ns, bytes)

    def run(self):
        fd = self.proc.stdout.fileno()
        while True:
            data = os.read(fd, 65536)
            if not data:
                return
            self.chunks.append((time.monotonic_ns(), data))

    def stop(self):
        stop(self.proc)
        self.join()

    def left(self):
        """The left channel, and for each sample index where a fragment ends, its arrival."""
        data = b"".join(chunk for _, chunk in self.chunks)
        samples = memoryview(data[: len(data) // 4 * 4]).cast("h")[::2]
        ends, total = [], 0
        for arrival, chunk in self.chunks:
            total += len(chunk) // 4
            ends.append((total, arrival))
        return samples, ends


class CycleRecorder(Recorder):
    """bench/mix_cycles on PipeWire: each buffer of the null sink's monitor stamped with its graph cycle."""

    def __init__(self, server, build):
        threading.Thread.__init__(self, daemon=True)
        self.server = server
        self.proc = subprocess.Popen([str(build / "bench/mix_cycles"), str(server.rate)],
                                     env=dict(os.environ, **server.client_env()), stdout=subprocess.PIPE,
                                     start_new_session=True)
        self.chunks = []  # (cycle ns, bytes)

    def run(self):
        stream = self.proc.stdout
        while True:
            head = stream.read(12)
            if len(head) < 12:
                return
            stamp, frames = struct.unpack("=qI", head)
            self.chunks.append((stamp, stream.read(frames * 4)))


def mix_recorder(server, build):
    return CycleRecorder(server, build) if isinstance(server, PipeWire) else Recorder(server)


def onsets(samples, ends, threshold=300, quiet_frames=4000):
    """Arrival times (ns) of the fragments holding each sound that starts after a quiet stretch."""
    found, last_loud, fragment = [], -quiet_frames, 0
    for index, sample in enumerate(samples):
        if abs(sample) < threshold:
            continue
        if index - last_loud >= quiet_frames:
            while ends[fragment][0] <= index:
                fragment += 1
            found.append(ends[fragment][1])
        last_loud = index
    return found


def silent_track(audio):
    """A track of the game's kind that plays silence: a MIDI file with a rendering of silence beside it."""
    path = RUN / "silence.mid"
    if not path.exists():
        shutil.copy(audio / "music/track00.mid", path)
        subprocess.run(["flac", "-s", "-f", "-o", str(RUN / "silence.flac"), str(music_file(44100, level=0))],
                       check=True)
    return path


def latency(build, servers, settings, count, driver, beside_music, unexpected):
    audio = build / "audio"
    for server in servers:
        server.start()
        try:
            for setting in settings:
                recorder = mix_recorder(server, build)
                recorder.start()
                time.sleep(0.5)
                extra = setting.replace("@", " ").split() if setting != "game" else []
                server_start, wall_start = server.cpu(), time.monotonic()
                options = ["--music", str(silent_track(audio))] if beside_music else []
                options += ["--unexpected"] if unexpected else []
                proc = subprocess.Popen([str(build / "bench/effect_clicks"), str(audio), str(count), *extra, *options],
                                        env=game_env(driver, **server.client_env()),
                                        stdout=subprocess.PIPE, text=True)
                out = proc.stdout.read()
                usage = os.wait4(proc.pid, 0)[2]
                wall = time.monotonic() - wall_start
                server_percent = 100 * (server.cpu() - server_start) / TICK / wall
                program_percent = 100 * (usage.ru_utime + usage.ru_stime) / wall
                time.sleep(0.5)
                recorder.stop()
                clicks = [int(line.split()[1]) for line in out.splitlines() if line.startswith("click ")]
                heard = onsets(*recorder.left())
                delays = []
                for click in clicks:
                    after = [at for at in heard if at > click]
                    if after and after[0] - click < 300e6:
                        delays.append((after[0] - click) / 1e6)
                title = out.splitlines()[0]
                if delays:
                    delays.sort()
                    print(f"{server.name:10s} {title:45s} clicks heard {len(delays):3d}/{len(clicks)}  median "
                          f"{statistics.median(delays):5.1f} ms  p90 {delays[int(0.9 * (len(delays) - 1))]:5.1f}  max "
                          f"{delays[-1]:5.1f} ms; CPU clicks {program_percent:.2f} %, server {server_percent:.2f} %",
                          flush=True)
                else:
                    print(f"{server.name:10s} {title}: no click heard", flush=True)
        finally:
            server.stop()


def quiet_from(samples, index, threshold=300, frames=2000):
    """The first sample from index on that starts a run of quiet frames."""
    run = 0
    for at in range(index, len(samples)):
        run = run + 1 if abs(samples[at]) < threshold else 0
        if run == frames:
            return at - frames + 1
    return None


def arrival(ends, index):
    return next(at for end, at in ends if end > index)


def switch(build, servers, count, driver):
    """Music Off and On: from the switch until the server's mix falls silent, and until it sounds."""
    for server in servers:
        server.start()
        try:
            recorder = mix_recorder(server, build)
            recorder.start()
            time.sleep(0.5)
            out = subprocess.run([str(build / "bench/music_switch"), str(build / "audio"), str(count)],
                                 env=game_env(driver, **server.client_env()), capture_output=True, text=True).stdout
            time.sleep(0.5)
            recorder.stop()
            samples, ends = recorder.left()
            heard = onsets(samples, ends)
            offs, ons = [], []
            for line in out.splitlines():
                what, at = line.split()
                at = int(at)
                if what == "on":
                    after = [moment for moment in heard if moment > at]
                    if after and after[0] - at < 1e9:
                        ons.append((after[0] - at) / 1e6)
                    continue
                first = next((end for end, moment in ends if moment > at), None)
                silent = quiet_from(samples, first) if first is not None else None
                if silent is not None:
                    offs.append((arrival(ends, silent) - at) / 1e6)
            for name, delays in (("Music Off silent", offs), ("Music On heard", ons)):
                delays.sort()
                figures = (f"median {statistics.median(delays):5.1f} ms  max {delays[-1]:5.1f} ms" if delays
                           else "never")
                print(f"{server.name:10s} {name:16s} {len(delays):2d}/{count}  {figures}", flush=True)
        finally:
            server.stop()


def gaps(data, rate, shortest_ms=2):
    """Runs of digital silence (both channels) of at least shortest_ms between sounding stretches,
    as (start frame, milliseconds)."""
    shortest = rate * shortest_ms // 1000
    first = re.search(rb"[^\x00]", data)
    if first is None:
        return []
    last = len(data.rstrip(b"\x00"))
    found = []
    for run in re.finditer(rb"\x00{%d,}" % (4 * shortest), data, flags=re.DOTALL):
        start, end = run.start(), run.end()
        # Whole frames only: a run may begin inside a frame whose last bytes happen to be zero.
        start = (start + 3) // 4 * 4
        end = end // 4 * 4
        if start <= first.start() or end >= last or end - start < 4 * shortest:
            continue
        found.append((start // 4, 1000 * (end - start) / 4 / rate))
    return found


def underruns(build, servers, minutes, busy, beside):
    for server in servers:
        server.start(log_level="debug") if isinstance(server, PulseAudio) else server.start()
    load = spawn(["sha256sum", "/dev/zero"], os.environ, subprocess.DEVNULL) if busy else None
    games, recorders = [], []
    try:
        for server in servers:
            home = RUN / f"home-{server.name}"
            shutil.rmtree(home, ignore_errors=True)
            home.mkdir(parents=True)
            env = game_env(None, DISPLAY=DISPLAY, HOME=str(home), XDG_RUNTIME_DIR=str(home), **server.client_env())
            games.append(spawn([str(build / "lumivorne")], env, subprocess.DEVNULL))
            if beside and isinstance(server, PulseAudio):
                # Clicks about every 0.4 s for as long, on a stream of another buffer size.
                env["SDL_AUDIO_DEVICE_STREAM_NAME"] = f"{beside}-frame stream"
                games.append(spawn([str(build / "bench/effect_clicks"), str(build / "audio"), str(int(minutes * 150) + 20),
                                    str(beside), "44100"], env, subprocess.DEVNULL))
        time.sleep(3)
        for server in servers:
            recorders.append(Recorder(server, latency_ms=10))
            recorders[-1].start()
        started = time.monotonic()
        time.sleep(minutes * 60)
        wall = time.monotonic() - started
        for server, recorder in zip(servers, recorders):
            recorder.stop()
            data = b"".join(chunk for _, chunk in recorder.chunks)
            found = gaps(data, server.rate)
            logged = server.underruns_logged()
            print(f"{server.name:10s} {wall / 60:.1f} min{' with one core busy' if busy else ', idle'}: "
                  f"{len(found)} gaps in {len(data) / 4 / server.rate:.0f} s recorded{logged}"
                  f"{': ' + ', '.join(f'{ms:.0f} ms at {at / server.rate:.1f} s' for at, ms in found[:20]) if found else ''}",
                  flush=True)
    finally:
        for recorder in recorders:
            stop(recorder.proc)
        for game in games:
            stop(game)
        stop(load)
        for server in servers:
            server.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("what", nargs="*", default=["cpu", "latency", "switch"], choices=["cpu", "latency", "switch", "underruns"])
    parser.add_argument("--servers", default="pulseaudio,pipewire")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--settings", default="game", help="FRAMES@RATE,... or game (the game's own choice)")
    parser.add_argument("--clicks", type=int, default=40)
    parser.add_argument("--beside-music", action="store_true",
                        help="latency: a silent stream with the game's music request plays beside the clicks")
    parser.add_argument("--unexpected", action="store_true", help="latency: clicks that come unannounced")
    parser.add_argument("--switches", type=int, default=8)
    parser.add_argument("--driver", help="SDL's audio driver for latency and switch, instead of the game's choice")
    parser.add_argument("--minutes", type=float, default=2)
    parser.add_argument("--busy", action="store_true", help="cpu, underruns: keep one core busy meanwhile")
    parser.add_argument("--beside", type=int, help="underruns: on PulseAudio also a stream of this many frames")
    args = parser.parse_args()
    build = args.build.resolve()
    install_missing()
    servers = [{"pulseaudio": PulseAudio, "pipewire": PipeWire}[name](name) for name in args.servers.split(",")]
    RUN.mkdir(parents=True, exist_ok=True)
    display = Display()
    display.start()
    try:
        if "cpu" in args.what:
            cpu(build, servers, args.rounds, args.seconds, args.busy)
        if "latency" in args.what:
            latency(build, servers, args.settings.split(","), args.clicks, args.driver, args.beside_music,
                    args.unexpected)
        if "switch" in args.what:
            switch(build, servers, args.switches, args.driver)
        if "underruns" in args.what:
            underruns(build, servers, args.minutes, args.busy, args.beside)
    finally:
        display.stop()


if __name__ == "__main__":
    main()
