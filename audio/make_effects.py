#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesizes Lumivorne's three sound effects into audio/sounds/ as 16-bit mono WAV files.

Run from anywhere: python3 audio/make_effects.py
Standard library only, and no randomness: the same script always writes the same bytes.
"""

import math
import os
import struct
import wave

RATE = 22050


def note_hz(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


def fade(i, count, fade_in, fade_out):
    """Raised-cosine ramps at both ends, so playback neither starts nor stops with a click."""
    t = i / RATE
    rest = (count - 1 - i) / RATE
    gain = 1.0
    if t < fade_in:
        gain *= 0.5 - 0.5 * math.cos(math.pi * t / fade_in)
    if rest < fade_out:
        gain *= 0.5 - 0.5 * math.cos(math.pi * rest / fade_out)
    return gain


def struck(t, hz, partials, decay):
    """A struck tone: partials as (ratio, level, decay factor), all dying away exponentially."""
    return sum(level * math.exp(-t / (decay * factor)) * math.sin(2 * math.pi * hz * ratio * t)
               for ratio, level, factor in partials)


def click():
    """A soft wooden tick: two inharmonic modes that die within a few milliseconds."""
    count = int(0.05 * RATE)
    modes = ((1.0, 1.0, 1.0), (2.3, 0.45, 0.5))
    return [fade(i, count, 0.001, 0.008) * struck(i / RATE, 1250.0, modes, 0.007)
            for i in range(count)], -10.0


def combo():
    """A bright rising chime: C6, E6, G6, C7 struck in quick succession, glockenspiel-like."""
    count = int(0.56 * RATE)
    notes = [(0.000, 3), (0.045, 7), (0.090, 10), (0.135, 15)]  # start s, semitones above A5
    partials = ((1.0, 1.0, 1.0), (4.0, 0.22, 0.25), (2.76, 0.12, 0.15))
    out = []
    for i in range(count):
        t = i / RATE
        s = sum(struck(t - start, note_hz(12 + step), partials, 0.16)
                for start, step in notes if t >= start)
        out.append(fade(i, count, 0.002, 0.08) * s)
    return out, -9.0


def game_over():
    """A slow falling phrase in G minor, G4 Eb4 C4 G3, its last note sagging as it fades."""
    phrase = [(0.00, 0.30, -2), (0.30, 0.30, -6), (0.60, 0.30, -9), (0.90, 0.85, -14)]
    count = int(1.85 * RATE)
    partials = ((1, 1.0), (2, 0.18), (3, 0.32), (5, 0.12))  # hollow, reed-like
    phase = [0.0] * len(phrase)
    out = []
    for i in range(count):
        t = i / RATE
        s = 0.0
        for n, (start, length, step) in enumerate(phrase):
            local = t - start
            if local < 0 or local > length + 0.12:
                continue
            hz = note_hz(step)
            if n == len(phrase) - 1:
                hz *= 2 ** (-0.6 * max(0.0, local - 0.3) / 12)  # sinks by up to about half a semitone
                hz *= 1 + 0.004 * math.sin(2 * math.pi * 5.0 * local)  # gentle vibrato
            phase[n] += 2 * math.pi * hz / RATE
            attack = math.sin(0.5 * math.pi * min(1.0, local / 0.02)) ** 2
            body = math.exp(-local / (0.5 if n < len(phrase) - 1 else 0.45))
            release = 1.0 if local < length else max(0.0, 1 - (local - length) / 0.12)
            s += attack * body * release * sum(level * math.sin(k * phase[n]) for k, level in partials)
        out.append(fade(i, count, 0.003, 0.15) * s)
    return out, -10.0


def write(path, samples, peak_db):
    scale = 10 ** (peak_db / 20) * 32767 / max(abs(s) for s in samples)
    frames = b''.join(struct.pack('<h', round(s * scale)) for s in samples)
    with wave.open(path, 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'sounds')
    os.makedirs(folder, exist_ok=True)
    for name, make in (('m_click', click), ('m_combo', combo), ('m_gameover', game_over)):
        samples, peak_db = make()
        path = os.path.join(folder, name + '.wav')
        write(path, samples, peak_db)
        print(f'{path}: {len(samples) / RATE * 1000:.0f} ms')


if __name__ == '__main__':
    main()
