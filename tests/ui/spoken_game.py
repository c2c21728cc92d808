#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Listens on the AT-SPI bus as a screen reader does while the ui tests play a scripted game
(SpokenGame.*), and checks that what Orca would speak reached it as text:
    spoken_game.py <ui_tests>
Run on a display with the accessibility bus switched on (with_accessibility_bus.sh).

Orca speaks a live announcement, and a notification as it shows, reading its name. It throws
away an event that brings an object where its text is due (Qt 6.4's description and name
changes do): such an event counts as silence here, and is reported."""
import os
import re
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# What the scripted game must be heard to say, in each language it is played in. What is said
# as a piece falls stays that short: a longer text would not match.
EXPECTED = {
    "en": [
        ("the new piece", r"\w+, \w+, \w+, column 3"),
        ("a move", r"Column 3\."),
        ("the next piece, asked for", r"Next: \w+, \w+, \w+"),
        ("a clear with its points", r"Cleared for 30 points\. Combos: 1"),
        ("the pause", r"Game paused\. P resumes it\."),
        ("game over with the score and the rank",
         r"Game over\. New Game \(F2\) starts another\. Score: 30, place 1 in the highscores\."),
    ],
    "de": [
        ("the new piece", r"\w+, \w+, \w+, Spalte 3"),
        ("a move", r"Spalte 3\."),
        ("the next piece, asked for", r"Nächste: \w+, \w+, \w+"),
        ("a clear with its points", r"Abgeräumt: 30 Punkte\. Kombos: 1"),
        ("the pause", r"Spiel pausiert\. P setzt es fort\."),
        ("game over with the score and the rank",
         r"Spiel vorbei\. Neues Spiel \(F2\) startet das nächste\. Punkte: 30, Platz 1 der Bestenliste\."),
    ],
}

spoken = []
rejected = []


def text_of(event):
    """What Orca would speak of the event, or None."""
    if event.type == "object:announcement":
        return event.any_data if isinstance(event.any_data, str) else None
    if event.type.startswith("object:state-changed:showing") and event.detail1 == 1:
        if event.source.get_role() == Atspi.Role.NOTIFICATION:
            return event.source.get_name()
    return None


def heard(event):
    try:
        if event.type.startswith("object:property-change:accessible-"):
            if not isinstance(event.any_data, str):
                rejected.append(event.type)
            return
        text = text_of(event)
    except GLib.Error:
        return
    if text is not None:
        spoken.append(text)


def play(ui_tests, language):
    """Plays the scripted game in the language; returns the game's exit code."""
    spoken.clear()
    rejected.clear()
    environment = dict(os.environ, LUMIVORNE_LISTENER="1", LANGUAGE=language, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    game = subprocess.Popen([ui_tests, "--gtest_filter=SpokenGame.*"], env=environment)

    def ended():
        if game.poll() is None:
            return True
        Atspi.event_quit()
        return False

    GLib.timeout_add(100, ended)
    Atspi.event_main()
    return game.wait()


def main():
    Atspi.init()
    listener = Atspi.EventListener.new(heard)
    for kind in ("object:announcement", "object:state-changed:showing",
                 "object:property-change:accessible-name", "object:property-change:accessible-description"):
        listener.register(kind)

    failed = False
    for language, expected in EXPECTED.items():
        code = play(sys.argv[1], language)
        print(f"spoken in {language}:", *(f"  {text}" for text in spoken), sep="\n")
        if rejected:
            print(f"thrown away, an object where text is due: {len(rejected)} ({', '.join(sorted(set(rejected)))})")
        for what, pattern in expected:
            if not any(re.fullmatch(pattern, text) for text in spoken):
                print(f"not heard in {language}: {what}", file=sys.stderr)
                failed = True
        if code != 0:
            print(f"the scripted game in {language} failed ({code})", file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
