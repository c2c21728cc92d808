# SPDX-License-Identifier: GPL-3.0-or-later
"""The openings of a few melodies everyone knows, so our own lines can be kept clear of them.

Each is written down from memory in one convenient key; only its intervals count, so a line that
follows one in any key, at any octave and in any rhythm is caught. A repeated note counts once: a
tune with a note split in two or two notes tied is still the same tune.
"""

from compose_music import pitch

RUN = 6  # consecutive intervals that make a quotation

MELODIES = {
    'Korobeiniki': 'E5 B4 C5 D5 C5 B4 A4 A4 C5 E5 D5 C5 B4 C5 D5 E5 C5 A4 A4 '
                   'D5 F5 A5 G5 F5 E5 C5 E5 D5 C5 B4 B4 C5 D5 E5 C5 A4 A4',
    'Ode to Joy': 'E4 E4 F4 G4 G4 F4 E4 D4 C4 C4 D4 E4 E4 D4 D4 '
                  'E4 E4 F4 G4 G4 F4 E4 D4 C4 C4 D4 E4 D4 C4 C4',
    'Twinkle, Twinkle': 'C4 C4 G4 G4 A4 A4 G4 F4 F4 E4 E4 D4 D4 C4 G4 G4 F4 F4 E4 E4 D4',
    'Happy Birthday': 'G4 G4 A4 G4 C5 B4 G4 G4 A4 G4 D5 C5 G4 G4 G5 E5 C5 B4 A4 F5 F5 E5 C5 D5 C5',
    'Für Elise': 'E5 D#5 E5 D#5 E5 B4 D5 C5 A4 C4 E4 A4 B4 E4 G#4 B4 C5 '
                 'E4 E5 D#5 E5 D#5 E5 B4 D5 C5 A4',
    'Greensleeves': 'A4 C5 D5 E5 F5 E5 D5 B4 G4 A4 B4 C5 A4 A4 G#4 A4 B4 G#4 E4 '
                    'A4 C5 D5 E5 F5 E5 D5 B4 G4 A4 B4 C5 B4 A4 G#4 F#4 G#4 A4',
    'Frère Jacques': 'C4 D4 E4 C4 C4 D4 E4 C4 E4 F4 G4 E4 F4 G4 '
                     'G4 A4 G4 F4 E4 C4 G4 A4 G4 F4 E4 C4 C4 G3 C4 C4 G3 C4',
    'Mary Had a Little Lamb': 'E4 D4 C4 D4 E4 E4 E4 D4 D4 D4 E4 G4 G4 '
                              'E4 D4 C4 D4 E4 E4 E4 E4 D4 D4 E4 D4 C4',
    'Jingle Bells': 'E4 E4 E4 E4 E4 E4 E4 G4 C4 D4 E4 F4 F4 F4 F4 F4 E4 E4 E4 E4 D4 D4 E4 D4 G4',
    'London Bridge': 'G4 A4 G4 F4 E4 F4 G4 D4 E4 F4 E4 F4 G4 G4 A4 G4 F4 E4 F4 G4 D4 G4 E4 C4',
    'Row, Row, Row Your Boat': 'C4 C4 C4 D4 E4 E4 D4 E4 F4 G4 C5 C5 C5 G4 G4 G4 E4 E4 E4 C4 C4 C4 '
                               'G4 F4 E4 D4 C4',
    'When the Saints': 'C4 E4 F4 G4 C4 E4 F4 G4 C4 E4 F4 G4 E4 C4 E4 D4',
    'Amazing Grace': 'D4 G4 B4 G4 B4 A4 G4 E4 D4 D4 G4 B4 G4 B4 A4 D5',
    'Brahms\' Lullaby': 'E4 E4 G4 E4 E4 G4 E4 G4 C5 B4 A4 A4 G4 D4 E4 F4 D4 D4 E4 F4 D4 F4 B4 A4 G4 B4 C5',
}


def intervals(keys):
    """Steps between successive notes, a repeated note counted once."""
    distinct = [k for i, k in enumerate(keys) if i == 0 or k != keys[i - 1]]
    return [b - a for a, b in zip(distinct, distinct[1:])]


def _runs():
    runs = {}
    for name, notes in MELODIES.items():
        steps = intervals([pitch(n) for n in notes.split()])
        for i in range(len(steps) - RUN + 1):
            runs.setdefault(tuple(steps[i:i + RUN]), name)
    return runs


RUNS = _runs()


def quotations(keys):
    """(index of the line's note where a quotation starts, the melody it quotes) for a line of keys."""
    distinct = [i for i, k in enumerate(keys) if i == 0 or k != keys[i - 1]]
    steps = intervals(keys)
    found = []
    for i in range(len(steps) - RUN + 1):
        name = RUNS.get(tuple(steps[i:i + RUN]))
        if name:
            found.append((distinct[i], name))
    return found
