#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a shipped translation is behind the code: a text of the code it does not translate
(new, changed or unfinished) or one it still carries that the code no longer has (vanished).

Each .ts file is brought up to date with the sources in a scratch copy, as the update_translations
target would, so a text added to the code counts even before anyone ran that target.
Usage: translations_complete.py LUPDATE SOURCE_FOLDER TS_FILE...
"""
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def problems(ts_file: Path) -> list[str]:
    found = []
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = "".join(message.find("source").itertext())
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind is None and not "".join(translation.itertext()).strip():
                kind = "empty"
            if kind is not None:
                found.append(f"{ts_file.name}: {kind}: {name}: {source!r}")
    return found


def main() -> int:
    lupdate, sources, ts_files = sys.argv[1], sys.argv[2], [Path(f) for f in sys.argv[3:]]
    if not ts_files:
        print("no translation files given", file=sys.stderr)
        return 1
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in ts_files:
            copy = Path(scratch) / ts_file.name
            shutil.copyfile(ts_file, copy)
            # Without -no-obsolete: what the code dropped stays in the copy, marked vanished.
            subprocess.run([lupdate, "-silent", "-locations", "none", sources, "-ts", str(copy)], check=True)
            failures += problems(copy)
    for line in failures:
        print(line)
    if failures:
        print(f"{len(failures)} text(s) to translate or drop; `cmake --build BUILD -t update_translations` "
              "updates the .ts files, see README.md", file=sys.stderr)
        return 1
    print(f"{len(ts_files)} translation(s) complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
