#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Soak: the monkey plays the whole program for an hour; resident memory and processor share.

usage: bench/soak.py <monkey executable> [minutes, default 60]

Run by hand, never by ctest. The monkey runs from a temporary copy with its build's audio
folder beside it, so it plays the real music and effects; SDL's dummy driver mixes them at the
pace of a sound card that is not there. Prints resident memory once a minute (split into the
process's own memory and the pages of mapped files: library code, fonts), and at the end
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
    """Resident memory in kB: all of it, the process's own (heap, stacks) and the mapped files
    (code of the libraries, fonts) that it has touched."""
    fields = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            name, _, value = line.partition(":")
            if name in ("VmRSS", "RssAnon", "RssFile"):
                fields[name] = int(value.split()[0])
    return fields["VmRSS"], fields["RssAnon"], fields["RssFile"]


def megabytes(reading):
    return f"{reading[0] / 1024:.1f} MB (own {reading[1] / 1024:.1f}, files {reading[2] / 1024:.1f})"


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
        print(f"minute {minute:3d}: resident {megabytes(readings[minute])}, processor "
              f"{100 * cpu / (time.monotonic() - start):.2f} % of a core", flush=True)
        minute += 1
    status = proc.wait()
    print(f"monkey ended with status {status}")
    for checkpoint in CHECKPOINTS_MIN:
        if checkpoint in readings:
            print(f"after {checkpoint:3d} min: resident {megabytes(readings[checkpoint])}")
    last = max(readings, default=0)
    for since in (1, 10):
        if since in readings and last > since:
            grown = [(after - before) / 1024 for after, before in zip(readings[last], readings[since])]
            print(f"growth from minute {since} to minute {last}: {grown[0]:+.1f} MB (own {grown[1]:+.1f}, files {grown[2]:+.1f})")
    if readings:
        print(f"processor {100 * cpu / (last * 60):.2f} % of a core over {last} min")
    return status


if __name__ == "__main__":
    main()
