#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The gains the game's live player gives our tracks, measured at build time.

  live_level.py SOUNDFONT OUT_FOLDER TRACK.mid...
      Synthesizes each track as the live player does and writes OUT_FOLDER/trackNN.level, one
      line: the FNV-1a hash of the MIDI file's bytes (hexadecimal, 64 bits) and the gain over
      FluidSynth's own. The player applies it only to the very file it was measured on: a MIDI
      file put in its place plays at the synthesizer's normal level.

Each gain brings its track to the renderings' loudness, then leans it by at most LEAN LU where
that evens out a join: this SoundFont balances a track's opening against its end otherwise than
the rendering's does, and without the lean the live 03 -> 01 join dropped 5 LU. A gain is held
lower where the track's true peak would pass the ceiling.
"""

import itertools
import os
import sys
from concurrent.futures import ProcessPoolExecutor

import mido

import part_renders
from joins import JOIN_DROP, JOINS, ends
from loudness import block_powers, integrated, true_peak
from render_music import PEAK_CEILING, RATE, TARGET_LUFS, score_frames

LIVE_SPREAD = 3.0  # LU, the most a track played live may stand off the renderings' loudness
LEAN = LIVE_SPREAD - 1.0  # LU, the most the joins may lean a track, a margin inside the spread
JOIN_AIM = JOIN_DROP - 1.0  # LU, the largest drop the leaning aims for, a margin inside the limit
LEAN_STEP = 0.1  # LU


def fnv1a(data):
    value = 0xcbf29ce484222325
    for byte in data:
        value = ((value ^ byte) * 0x100000001b3) & 0xffffffffffffffff
    return value


def measured(soundfont, midi):
    """(integrated LUFS, (opening, end) loudness, true peak) of the track synthesized live at
    FluidSynth's own gain."""
    x, _ = part_renders.render(mido.MidiFile(midi), soundfont, score_frames(midi), live=True)
    return integrated(block_powers(x, RATE)), ends(x, RATE), true_peak(x)


def leanings(levels):
    """levels: {track: (opening, end) loudness}, all tracks at one loudness. The lean in LU per
    track that keeps the largest drop across a join within JOIN_AIM, or as near as LEAN allows,
    with the smallest lean that does."""
    moving = sorted({track for before, after in JOINS if before != after for track in (before, after)})
    steps = [i * LEAN_STEP for i in range(-round(LEAN / LEAN_STEP), round(LEAN / LEAN_STEP) + 1)]

    def cost(offsets):
        lean = dict(zip(moving, offsets))
        drop = max(levels[before][1] + lean.get(before, 0) - levels[after][0] - lean.get(after, 0)
                   for before, after in JOINS)
        return max(drop - JOIN_AIM, 0), max(map(abs, offsets)), sum(o * o for o in offsets)

    best = min(itertools.product(steps, repeat=len(moving)), key=cost)
    return dict(zip(moving, best))


def main(soundfont, folder, midis):
    with ProcessPoolExecutor(max_workers=os.cpu_count()) as pool:
        found = dict(zip(midis, pool.map(measured, [soundfont] * len(midis), midis)))
    names = {os.path.basename(midi): midi for midi in midis}
    # Each track's opening and end as they sound once it is brought to the renderings' loudness.
    levels = {name: tuple(level + TARGET_LUFS - found[midi][0] for level in found[midi][1])
              for name, midi in names.items()}
    lean = leanings(levels)
    for name, midi in names.items():
        loudness, _, peak = found[midi]
        gain = min(10 ** ((TARGET_LUFS + lean.get(name, 0) - loudness) / 20), 10 ** (PEAK_CEILING / 20) / peak)
        with open(midi, 'rb') as f:
            digest = fnv1a(f.read())
        with open(os.path.join(folder, name.replace('.mid', '.level')), 'w') as f:
            f.write(f'{digest:016x} {gain:.4f}\n')


if __name__ == '__main__':
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
