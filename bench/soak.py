#!/usr/bin/env python3
"""Soak: the monkey plays the whole program for an hour; resident memory and processor share.

usage: bench/soak.py <monkey executable> [minutes, default 60]

Run by hand, never by ctest. Reports VmRSS at 1, 10 and 60 minutes (those within the run),
the growth after the first minute, and the processor share of the whole run.
"""
import os
import subprocess
import sys
import time

CHECKPOINTS_MIN = [1, 10, 60]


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


def main():
    monkey = sys.argv[1]
    minutes = float(sys.argv[2]) if len(sys.argv) > 2 else 60
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", SDL_AUDIODRIVER="dummy",
               LUMIVORNE_MONKEY_SECONDS=str(int(minutes * 60)))
    env.pop("LUMIVORNE_MONKEY_EVENTS", None)
    proc = subprocess.Popen([monkey], env=env, stderr=subprocess.DEVNULL)
    start = time.monotonic()
    readings = []
    cpu = 0.0
    for checkpoint in [m for m in CHECKPOINTS_MIN if m <= minutes]:
        while time.monotonic() - start < checkpoint * 60 and proc.poll() is None:
            time.sleep(0.5)
        if proc.poll() is not None:
            break
        readings.append((checkpoint, resident_kb(proc.pid)))
        cpu = cpu_seconds(proc.pid)
        print(f"after {checkpoint:3d} min: resident {readings[-1][1] / 1024:.1f} MB, "
              f"processor {100 * cpu / (time.monotonic() - start):.2f} % of a core", flush=True)
    # The last moments before the monkey closes the window.
    while proc.poll() is None and time.monotonic() - start < minutes * 60 - 1:
        time.sleep(0.5)
    if proc.poll() is None:
        cpu = cpu_seconds(proc.pid)
        readings.append((minutes, resident_kb(proc.pid)))
        print(f"after {minutes:g} min: resident {readings[-1][1] / 1024:.1f} MB, "
              f"processor {100 * cpu / (time.monotonic() - start):.2f} % of a core", flush=True)
    status = proc.wait()
    if len(readings) > 1:
        print(f"growth after the first minute: {(readings[-1][1] - readings[0][1]) / 1024:+.1f} MB")
    print(f"monkey ended with status {status}")
    sys.exit(0 if status == 0 else 1)


if __name__ == "__main__":
    main()
