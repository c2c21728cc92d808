# SPDX-License-Identifier: GPL-3.0-or-later
"""The joins as the game plays them, and the level change a player hears across each."""

import numpy as np

from loudness import k_weighted, lufs

# The title into itself, the game tracks round.
JOINS = [('track00.mid', 'track00.mid'), ('track01.mid', 'track02.mid'), ('track02.mid', 'track03.mid'),
         ('track03.mid', 'track01.mid')]
JOIN_SPAN = 3.0  # s either side of a join, as short-term loudness measures
JOIN_DROP = 3.0  # LU, the most the level may fall across a join


def short_term(x, rate):
    """The loudness of a stretch as one short-term block."""
    y = k_weighted(x, rate)
    return float(lufs(np.sum(np.mean(y * y, axis=0))))


def ends(x, rate):
    """(opening, end) loudness of a track: the JOIN_SPAN it starts and ends with."""
    span = round(JOIN_SPAN * rate)
    return short_term(x[:span], rate), short_term(x[-span:], rate)


def join_changes(levels):
    """levels: {track: (opening, end) loudness}. [(before, after, change in LU)] for every join."""
    return [(before, after, levels[after][0] - levels[before][1]) for before, after in JOINS]
