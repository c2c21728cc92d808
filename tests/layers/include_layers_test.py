#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layer check itself: a small tree with one planted include or link a case, which the check
must flag or let pass."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parent / "include_layers.py"
sys.path.insert(0, str(CHECK.parent))
import include_layers  # noqa: E402


def library(name, *links):
    """A folder's CMakeLists.txt: its library, on Qt and on the libraries of ours it links."""
    return f"add_library({name} STATIC)\ntarget_link_libraries({name} PUBLIC Qt6::Widgets {' '.join(links)})\n"


# A tree with a header and a library on every floor, as src/ has. The widgets' library links none
# of ours; the main window's reaches the host, the core and base only through others.
TREE = {
    "CMakeLists.txt": library("lumivorne_program", "lumivorne_ui"),
    "core/CMakeLists.txt": "add_library(lumivorne_core STATIC)\n",
    "base/CMakeLists.txt": library("lumivorne_base", "lumivorne_core"),
    "host/CMakeLists.txt": library("lumivorne_host", "lumivorne_core"),
    "sound/CMakeLists.txt": library("lumivorne_sound", "lumivorne_base"),
    "pad/CMakeLists.txt": library("lumivorne_pad", "lumivorne_base", "lumivorne_core"),
    "ui/art/CMakeLists.txt": library("lumivorne_ui_art", "lumivorne_core"),
    "ui/widgets/CMakeLists.txt": library("lumivorne_ui_widgets"),
    "ui/windows/CMakeLists.txt": library("lumivorne_ui_windows", "lumivorne_ui_art", "lumivorne_ui_widgets", "lumivorne_host"),
    "ui/CMakeLists.txt": library("lumivorne_ui", "lumivorne_ui_windows", "lumivorne_pad", "lumivorne_sound"),
    "program.h": "", "program.cpp": '#include "program.h"\n', "build_info.h.in": "",
    "core/types.h": "", "core/game.cpp": '#include "core/types.h"\n#include "types.h"\n#include <vector>\n',
    "base/fault_report.h": "#include <functional>\n",
    "host/qt_host.h": '#include "core/types.h"\n#include <QTimer>\n',
    "sound/sound_streams.h": '#include "base/fault_report.h"\n', "sound/install_layout.h.in": "",
    "pad/sdl_pads.h": '#include "base/fault_report.h"\n#include "core/types.h"\n',
    "ui/art/artwork.h": '#include "core/types.h"\n#include <QPixmap>\n', "ui/art/gem_tiles.cpp": '#include "artwork.h"\n',
    "ui/widgets/fonts.h": "#include <QFont>\n", "ui/widgets/fonts.cpp": '#include "ui/widgets/fonts.h"\n',
    "ui/windows/about_window.h": '#include "ui/art/artwork.h"\n#include "ui/widgets/fonts.h"\n',
    "ui/main_window.h": '#include "pad/sdl_pads.h"\n#include "sound/sound_streams.h"\n#include "build_info.h"\n'
                        '#include "ui/windows/about_window.h"\n',
    "ui/translations.h": "", "ui/translations_layout.h.in": "",
}

# (file, what it includes, whether the check lets it pass)
CASES = [
    ("core/game.cpp", '"program.h"', False),
    ("core/game.cpp", '"build_info.h"', False),
    ("core/game.cpp", '"../program.h"', False),
    ("core/game.cpp", '"ui/main_window.h"', False),
    ("core/game.cpp", '"base/fault_report.h"', False),
    ("core/game.cpp", "<QString>", False),
    ("core/game.cpp", "<SDL.h>", False),
    ("core/game.cpp", '"missing.h"', False),
    ("base/fault_report.h", '"sound/sound_streams.h"', False),
    ("base/fault_report.h", '"core/types.h"', True),
    ("sound/sound_streams.h", '"pad/sdl_pads.h"', False),
    ("pad/sdl_pads.h", '"sound/sound_streams.h"', False),
    ("pad/sdl_pads.h", '"ui/main_window.h"', False),
    ("sound/sound_streams.h", '"sound/install_layout.h"', True),
    ("host/qt_host.h", '"build_info.h"', True),
    ("ui/main_window.h", '"program.h"', False),
    ("ui/main_window.h", '"host/qt_host.h"', True),
    ("ui/main_window.h", '"ui/windows/about_window.h"', True),
    ("ui/main_window.h", '"ui/art/artwork.h"', True),
    ("ui/main_window.h", '"ui/widgets/fonts.h"', True),
    ("ui/main_window.h", '"ui/translations_layout.h"', True),
    ("ui/main_window.h", '"art/artwork.h"', False),
    ("ui/main_window.h", '"artwork.h"', False),
    ("ui/windows/about_window.h", '"ui/main_window.h"', False),
    ("ui/windows/about_window.h", '"ui/translations.h"', False),
    ("ui/windows/about_window.h", '"translations.h"', False),
    ("ui/windows/about_window.h", '"ui/art/artwork.h"', True),
    ("ui/windows/about_window.h", '"host/qt_host.h"', True),
    ("ui/windows/about_window.h", '"build_info.h"', True),
    ("ui/art/artwork.h", '"ui/windows/about_window.h"', False),
    ("ui/art/artwork.h", '"ui/widgets/fonts.h"', False),
    ("ui/art/artwork.h", '"ui/main_window.h"', False),
    ("ui/art/gem_tiles.cpp", '"ui/art/artwork.h"', True),
    ("ui/widgets/fonts.cpp", '"ui/art/artwork.h"', False),
    ("ui/widgets/fonts.cpp", '"ui/windows/about_window.h"', False),
    ("ui/widgets/fonts.cpp", '"fonts.h"', True),
    ("host/qt_host.h", '"ui/widgets/fonts.h"', False),
    ("core/game.cpp", '"ui/art/artwork.h"', False),
    ("program.cpp", '"ui/main_window.h"', True),
    ("program.cpp", '"build_info.h"', True),
    ("ui/widgets/fonts.cpp", '"core/types.h"', False),
    ("sound/sound_streams.h", '"core/types.h"', True),
    ("ui/main_window.h", '"base/fault_report.h"', True),
]


def plant(src, tree):
    for name, text in tree.items():
        (src / name).parent.mkdir(parents=True, exist_ok=True)
        (src / name).write_text(text, encoding="utf-8")


def check(tree):
    """The check's status and what it says, as the build runs it."""
    with tempfile.TemporaryDirectory() as folder:
        plant(pathlib.Path(folder), tree)
        done = subprocess.run([sys.executable, str(CHECK), folder], capture_output=True, text=True)
        return done.returncode, done.stdout


def faults(tree):
    with tempfile.TemporaryDirectory() as folder:
        plant(pathlib.Path(folder), tree)
        return list(include_layers.faults(pathlib.Path(folder)))


class IncludeLayers(unittest.TestCase):
    def test_the_tree_as_it_stands_passes(self):
        self.assertEqual(check(TREE), (0, ""))

    def test_a_fault_fails_the_check(self):
        status, said = check(dict(TREE, **{"core/game.cpp": '#include "program.h"\n'}))
        self.assertEqual(status, 1)
        self.assertIn("core/game.cpp: includes program.h", said)

    def test_each_planted_include(self):
        for name, included, passes in CASES:
            with self.subTest(file=name, includes=included):
                tree = dict(TREE)
                tree[name] += f"#include {included}\n"
                said = faults(tree)
                self.assertEqual(said == [], passes, said)
                self.assertTrue(all(line.startswith(name + ":") for line in said), said)

    def test_a_folder_without_a_floor(self):
        said = faults(dict(TREE, **{"net/client.cpp": "", "ui/parts/button.cpp": "", "ui/art/icons/star.cpp": ""}))
        self.assertEqual(len(said), 3, said)
        self.assertIn("net/", said[0])
        self.assertIn("ui/art/icons/", said[1])
        self.assertIn("ui/parts/", said[2])

    def test_a_folder_is_one_library(self):
        for planted in ("add_library(lumivorne_mixer STATIC)\n", "target_sources(lumivorne_core PRIVATE playlist.cpp)\n"):
            with self.subTest(planted=planted):
                said = faults(dict(TREE, **{"sound/CMakeLists.txt": TREE["sound/CMakeLists.txt"] + planted}))
                self.assertEqual(len(said), 1, said)
                self.assertTrue(said[0].startswith("sound/CMakeLists.txt:"), said)

    def test_libraries_linked_in_a_circle(self):
        tree = dict(TREE)
        tree["core/CMakeLists.txt"] += "target_link_libraries(lumivorne_core PRIVATE lumivorne_ui)\n"
        said = faults(tree)
        self.assertTrue(said and all("in a circle" in line for line in said), said)
        self.assertTrue(any("lumivorne_core -> lumivorne_ui" in line for line in said), said)

    def test_an_include_of_an_unknown_sub_folder(self):
        tree = dict(TREE, **{"ui/parts/button.h": ""})
        tree["ui/main_window.h"] += '#include "ui/parts/button.h"\n'
        said = [line for line in faults(tree) if line.startswith("ui/main_window.h:")]
        self.assertEqual(len(said), 1, said)
        self.assertIn("no header of src/", said[0])


if __name__ == "__main__":
    unittest.main()
