#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source file under src/ includes a folder its library does not link, or when the
libraries do not make one plan of the house.

The plan is the build's: each folder under src/ (its files directly, the program's too) defines
one library in its CMakeLists.txt, adds sources to no other, and names in target_link_libraries
the libraries of ours it stands on. The links go downward only, never round in a circle. A folder
includes its own headers and those of the folders its library links, directly or through others,
nothing else; a sub-folder is a folder of its own. A header the build generates from a .in file
belongs to the folder of its .in file; one directly in src/ (build_info.h, install_layout.h) holds
only settings, so every folder but the core may include it. The core uses the standard library only. Each include
must name a header that is there.
"""
import pathlib
import re
import sys

PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s+<([^>]+)>", re.M)
STANDARD_HEADER = re.compile(r"^[a-z_]+$")  # <vector>, <cstdint>: no folder, no extension
SOURCES = {".h", ".cpp", ".in"}
CMAKE_COMMENT = re.compile(r"#.*")
CMAKE_COMMAND = re.compile(r"\b(add_library|target_sources|target_link_libraries)\s*\(([^()]*)\)")


def folder_name(src: pathlib.Path, path: pathlib.Path) -> str:
    """The folder of a file under src/, "" for the files directly in it."""
    relative = path.relative_to(src)
    return relative.parent.as_posix() if len(relative.parts) > 1 else ""


class Plan:
    """The libraries of src/ as its CMakeLists.txt files define and link them."""

    def __init__(self, src: pathlib.Path):
        self.libraries = {}  # folder: the libraries its CMakeLists.txt defines
        self.sources_added = []  # (folder, library), for each target_sources
        links = {}
        for cmake in sorted(src.rglob("CMakeLists.txt")):
            folder = folder_name(src, cmake)
            text = CMAKE_COMMENT.sub("", cmake.read_text(encoding="utf-8"))
            for command, arguments in CMAKE_COMMAND.findall(text):
                name, *rest = arguments.split()
                if command == "add_library":
                    self.libraries.setdefault(folder, []).append(name)
                elif command == "target_sources":
                    self.sources_added.append((folder, name))
                else:
                    links.setdefault(name, set()).update(rest)
        self.folder_of = {name: folder for folder, names in self.libraries.items() for name in names}
        # Only our own libraries: Qt's and the system's are no floors.
        self.links = {name: sorted(links.get(name, set()) & self.folder_of.keys()) for name in self.folder_of}

    def library(self, folder: str):
        """The folder's library, None when it has none; the first, when it wrongly defines more."""
        return self.libraries.get(folder, [None])[0]

    def reach(self, name: str) -> set:
        """The libraries name links, directly or through others."""
        seen, todo = set(), [name]
        while todo:
            for other in self.links[todo.pop()]:
                if other not in seen:
                    seen.add(other)
                    todo.append(other)
        return seen

    def circles(self):
        """Each circle of links once, as the libraries along it, the first again at its end."""
        found, done = [], set()

        def walk(name, path):
            if name in path:
                found.append(path[path.index(name):] + [name])
            elif name not in done:
                for other in self.links[name]:
                    walk(other, path + [name])
                done.add(name)

        for name in sorted(self.links):
            walk(name, [])
        return found

    def faults(self):
        for folder, names in sorted(self.libraries.items()):
            if len(names) > 1:
                yield f"{pathlib.Path(folder, 'CMakeLists.txt')}: defines {', '.join(names)}; a folder is one library"
        for folder, name in self.sources_added:
            if name not in self.libraries.get(folder, []):
                yield f"{pathlib.Path(folder, 'CMakeLists.txt')}: adds sources to {name}, which is not this folder's library"
        for circle in self.circles():
            cmake = pathlib.Path(self.folder_of[circle[0]], "CMakeLists.txt")
            yield f"{cmake}: the libraries link round in a circle: {' -> '.join(circle)}"


def folder_of(src: pathlib.Path, plan: Plan, folder: str, included: str):
    """The folder whose header included names, "settings" for a generated header of the program's
    own, or None when no header of src/ has that name."""
    place, _, name = included.rpartition("/")
    if not place:
        # The compiler looks beside the including file first, then in src/ and the build's
        # generated folder.
        places = [folder, ""] if folder else [""]
    elif place in plan.libraries:
        places = [place]
    else:
        return None
    for place in places:
        base = src / place
        if (base / name).is_file() or (base / (name + ".in")).is_file():
            return "settings" if place == "" and (base / (name + ".in")).is_file() else place
    return None


def faults(src: pathlib.Path):
    plan = Plan(src)
    yield from plan.faults()
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCES:
            continue
        relative = path.relative_to(src)
        folder = folder_name(src, path)
        if folder not in plan.libraries:
            yield f"{relative}: the folder {relative.parent}/ has no library; define one in its CMakeLists.txt"
            continue
        library = plan.library(folder)
        text = path.read_text(encoding="utf-8")
        for included in PROJECT_INCLUDE.findall(text):
            target = folder_of(src, plan, folder, included)
            if target is None:
                yield f"{relative}: includes {included}, which is no header of src/"
            elif target == "settings":
                if folder == "core":
                    yield f"{relative}: the core includes {included}; it uses the standard library only"
            elif target != folder and plan.library(target) not in plan.reach(library):
                yield f"{relative}: includes {included}, but {library} does not link {plan.library(target)}"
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
