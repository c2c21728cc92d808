#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source file under src/ includes a folder above its own, or a folder beside it.

The floors, bottom up: the core (rules and state, the standard library only), then what the sound
and the gamepads share (base), then the host, the sound and the gamepads, then the window's
artwork (ui/art) and its widgets that know nothing of the game (ui/widgets), then the secondary
windows (ui/windows), then the main window (ui), then the program itself (the files directly in
src/). A folder includes its own headers and those of the floors below it, nothing else; a
sub-folder is a folder of its own, on the floor this plan gives it. A header the build generates
from a .in file belongs to the floor of its .in file; one directly in src/ (build_info.h) holds only settings, so every floor but the
core may include it. Each include must name a header that is there.
"""
import pathlib
import re
import sys

FLOORS = {
    "core": 0,
    "base": 1,
    "host": 2, "sound": 2, "pad": 2,
    "ui/art": 3, "ui/widgets": 3,
    "ui/windows": 4,
    "ui": 5,
    "": 6,
}
PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s+<([^>]+)>", re.M)
STANDARD_HEADER = re.compile(r"^[a-z_]+$")  # <vector>, <cstdint>: no folder, no extension
SOURCES = {".h", ".cpp", ".in"}


def folder_of(src: pathlib.Path, folder: str, included: str):
    """The folder whose header included names, "settings" for a generated header of the program's
    own, or None when no header of src/ has that name."""
    place, _, name = included.rpartition("/")
    if not place:
        # The compiler looks beside the including file first, then in src/ and the build's
        # generated folder.
        places = [folder, ""] if folder else [""]
    elif place in FLOORS:
        places = [place]
    else:
        return None
    for place in places:
        base = src / place
        if (base / name).is_file() or (base / (name + ".in")).is_file():
            return "settings" if place == "" and (base / (name + ".in")).is_file() else place
    return None


def faults(src: pathlib.Path):
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCES:
            continue
        relative = path.relative_to(src)
        folder = relative.parent.as_posix() if len(relative.parts) > 1 else ""
        if folder not in FLOORS:
            yield f"{relative}: the folder {relative.parent}/ has no floor; give it one in {pathlib.Path(__file__).name}"
            continue
        text = path.read_text(encoding="utf-8")
        for included in PROJECT_INCLUDE.findall(text):
            target = folder_of(src, folder, included)
            if target is None:
                yield f"{relative}: includes {included}, which is no header of src/"
            elif target == "settings":
                if folder == "core":
                    yield f"{relative}: the core includes {included}; it uses the standard library only"
            elif target != folder and FLOORS[target] >= FLOORS[folder]:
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
