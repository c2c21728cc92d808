#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source file under src/ includes a folder above its own, or a folder beside it.

The floors, bottom up: the core (rules and state, the standard library only), then the host, the
sound and the gamepads, then the windows, then the program itself (the files directly in src/). A folder
includes its own headers and those of the floors below it, nothing else.
"""
import pathlib
import re
import sys

FLOORS = {"core": 0, "host": 1, "sound": 1, "pad": 1, "ui": 2, "": 3}
PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s+<([^>]+)>", re.M)
STANDARD_HEADER = re.compile(r"^[a-z_]+$")  # <vector>, <cstdint>: no folder, no extension


def faults(src: pathlib.Path):
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".h", ".cpp", ".in"}:
            continue
        relative = path.relative_to(src)
        folder = relative.parts[0] if len(relative.parts) > 1 else ""
        if folder not in FLOORS:
            yield f"{relative}: the folder {folder}/ has no floor; give it one in {pathlib.Path(__file__).name}"
            continue
        text = path.read_text(encoding="utf-8")
        for included in PROJECT_INCLUDE.findall(text):
            target = included.split("/")[0] if "/" in included else folder
            if target not in FLOORS:
                continue  # generated headers found through the build's include path
            if target != folder and FLOORS[target] >= FLOORS[folder]:
                yield f"{relative}: includes {included}, which is not below {folder or 'the program'}"
        if folder == "core":
            for included in SYSTEM_INCLUDE.findall(text):
                if not STANDARD_HEADER.match(included):
                    yield f"{relative}: the core includes <{included}>; it uses the standard library only"


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "src")
    found = list(faults(src))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
