#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The gain the game's live player gives one of our tracks, measured at build time.

  live_level.py SOUNDFONT TRACK.mid OUT.level
      Synthesizes the track as the live player does and writes one line: the FNV-1a hash of the
      MIDI file's bytes (hexadecimal, 64 bits) and the gain over FluidSynth's own that brings it to
      the renderings' loudness, held lower where its true peak would pass the ceiling. The player
      applies it only to the very file it was measured on: a MIDI file put in its place plays at
      the synthesizer's normal level.
"""

import sys

import mido

import part_renders
from loudness import block_powers, integrated, true_peak
from render_music import PEAK_CEILING, RATE, TARGET_LUFS, score_frames


def fnv1a(data):
    value = 0xcbf29ce484222325
    for byte in data:
        value = ((value ^ byte) * 0x100000001b3) & 0xffffffffffffffff
    return value


def live_gain(soundfont, midi):
    x, _ = part_renders.render(mido.MidiFile(midi), soundfont, score_frames(midi), live=True)
    gain = 10 ** ((TARGET_LUFS - integrated(block_powers(x, RATE))) / 20)
    return min(gain, 10 ** (PEAK_CEILING / 20) / true_peak(x))


def main(soundfont, midi, out):
    with open(midi, 'rb') as f:
        digest = fnv1a(f.read())
    with open(out, 'w') as f:
        f.write(f'{digest:016x} {live_gain(soundfont, midi):.4f}\n')


if __name__ == '__main__':
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
