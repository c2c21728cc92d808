#!/usr/bin/env python3
"""Soak: the monkey plays the whole program for an hour; resident memory and processor share.

usage: bench/soak.py <monkey executable> [minutes, default 60]

Run by hand, never by ctest. The monkey runs from a temporary copy with its build's audio
folder beside it, so it plays the real music and effects; SDL's dummy driver mixes them at the
pace of a sound card that is not there. Prints resident memory once a minute, and at the end
VmRSS at 1, 10, 30 and 60 minutes (those within the run), the growth after the first minute
and after the first ten, and the processor share of the whole run.
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

CHECKPOINTS_MIN = [1, 10, 30, 60]
# Past the last reading, so that it is taken while the monkey still plays.
OVERRUN_S = 20


def resident_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        # Fields after the command name, which may hold spaces: utime and stime are 14 and 15.
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def build_audio(monkey):
    """The audio folder of the monkey's build: the nearest folder above it that has one."""
    for folder in monkey.resolve().parents:
        if (folder / "audio").is_dir():
            return folder / "audio"
    sys.exit(f"soak: no audio folder above {monkey}; build the audio_files target first")


def main():
    monkey = pathlib.Path(sys.argv[1])
    minutes = float(sys.argv[2]) if len(sys.argv) > 2 else 60
    with tempfile.TemporaryDirectory(prefix="lumivorne-soak-") as folder:
        # The program looks for its audio beside itself.
        shutil.copy2(monkey, folder)
        shutil.copytree(build_audio(monkey), pathlib.Path(folder) / "audio")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="dummy",
                   LUMIVORNE_MONKEY_SECONDS=str(int(minutes * 60) + OVERRUN_S))
        env.pop("LUMIVORNE_MONKEY_EVENTS", None)
        proc = subprocess.Popen([str(pathlib.Path(folder) / monkey.name)], env=env)
        status = watch(proc, minutes)
    sys.exit(0 if status == 0 else 1)


def watch(proc, minutes):
    start = time.monotonic()
    readings = {}
    cpu = 0.0
    minute = 1
    while minute <= minutes:
        while time.monotonic() - start < minute * 60 and proc.poll() is None:
            time.sleep(0.5)
        if proc.poll() is not None:
            break
        readings[minute] = resident_kb(proc.pid)
        cpu = cpu_seconds(proc.pid)
        print(f"minute {minute:3d}: resident {readings[minute] / 1024:.1f} MB, processor "
              f"{100 * cpu / (time.monotonic() - start):.2f} % of a core", flush=True)
        minute += 1
    status = proc.wait()
    print(f"monkey ended with status {status}")
    for checkpoint in CHECKPOINTS_MIN:
        if checkpoint in readings:
            print(f"after {checkpoint:3d} min: resident {readings[checkpoint] / 1024:.1f} MB")
    last = max(readings, default=0)
    for since in (1, 10):
        if since in readings and last > since:
            print(f"growth from minute {since} to minute {last}: {(readings[last] - readings[since]) / 1024:+.1f} MB")
    if readings:
        print(f"processor {100 * cpu / (last * 60):.2f} % of a core over {last} min")
    return status


if __name__ == "__main__":
    main()
