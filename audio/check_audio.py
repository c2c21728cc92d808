#!/usr/bin/python3
"""Checks the finished audio files for what a player would hear go wrong.

Run: /usr/bin/python3 audio/check_audio.py   (exit status 1 and a list of faults if any)
Reads only the files in audio/music and audio/sounds, never the scores that made them.
"""

import math
import os
import struct
import sys
import wave

import mido

from known_melodies import quotations

HERE = os.path.dirname(os.path.abspath(__file__))
TRACKS = ['track00.mid', 'track01.mid', 'track02.mid', 'track03.mid']
EFFECTS = {'m_click.wav': 0.080, 'm_combo.wav': 0.600, 'm_gameover.wav': 2.000}  # longest, seconds
SETUP = {'program_change', 'control_7'}


def music_faults(path):
    song = mido.MidiFile(path)
    faults = []
    if not 60 <= song.length <= 120:
        faults.append(f'lasts {song.length:.1f} s')
    bar = 4 * song.ticks_per_beat
    sounding_channels, last_note_end, ends = set(), 0, set()
    for track in song.tracks:
        tick, held, setup, heard = 0, {}, {}, set()
        for msg in track:
            tick += msg.time
            if msg.type == 'program_change' or (msg.type == 'control_change' and msg.control == 7):
                what = 'program_change' if msg.type == 'program_change' else 'control_7'
                setup.setdefault(msg.channel, {})[what] = tick
            elif msg.type == 'note_on' and msg.velocity > 0:
                heard.add(msg.channel)
                held[(msg.channel, msg.note)] = held.get((msg.channel, msg.note), 0) + 1
            elif msg.type in ('note_off', 'note_on'):
                key = (msg.channel, msg.note)
                if not held.get(key):
                    faults.append(f'{track.name}: note-off without note-on at {tick}')
                    continue
                held[key] -= 1
                last_note_end = max(last_note_end, tick)
            elif msg.type == 'end_of_track':
                ends.add(tick)
        if any(held.values()):
            faults.append(f'{track.name}: notes still held at the end')
        for channel in heard:
            if set(setup.get(channel, {})) != SETUP or any(setup[channel].values()):
                faults.append(f'{track.name}: channel {channel + 1} lacks program or volume at the start')
        sounding_channels |= heard
    if len(ends) != 1 or next(iter(ends)) % bar:
        faults.append(f'tracks end at {sorted(ends)}, not together on a bar line')
    elif next(iter(ends)) - last_note_end > song.ticks_per_beat:
        faults.append('silent tail before the end')
    if 9 not in sounding_channels or len(sounding_channels) < 4:
        faults.append(f'sounding channels {sorted(c + 1 for c in sounding_channels)}: '
                      'want drums on 10 and three more parts')
    return faults


def melodic_lines(song):
    """{(part name, 'top' or 'bottom'): [(tick, key)]} of every pitched part, one note per onset."""
    lines = {}
    for track in song.tracks:
        onsets, tick = {}, 0
        for msg in track:
            tick += msg.time
            if msg.type == 'note_on' and msg.velocity > 0 and msg.channel != 9:
                onsets.setdefault(tick, []).append(msg.note)
        if not onsets:
            continue
        ticks = sorted(onsets)
        lines[(track.name, 'top')] = [(t, max(onsets[t])) for t in ticks]
        if any(len(keys) > 1 for keys in onsets.values()):
            lines[(track.name, 'bottom')] = [(t, min(onsets[t])) for t in ticks]
    return lines


def quotation_faults(path):
    song = mido.MidiFile(path)
    bar = 4 * song.ticks_per_beat
    faults = []
    for (part, voice), line in melodic_lines(song).items():
        for index, tune in quotations([key for _, key in line]):
            faults.append(f'{part} ({voice} line) at bar {line[index][0] // bar + 1} follows {tune}')
    return faults


def effect_faults(path, longest):
    with wave.open(path) as w:
        if w.getsampwidth() != 2 or w.getframerate() not in (22050, 44100):
            return [f'{w.getsampwidth() * 8}-bit at {w.getframerate()} Hz']
        rate, channels = w.getframerate(), w.getnchannels()
        data = struct.unpack(f'<{w.getnframes() * channels}h', w.readframes(w.getnframes()))
    faults = []
    seconds = len(data) / channels / rate
    if not 0 < seconds < longest:
        faults.append(f'lasts {seconds * 1000:.0f} ms')
    peak = max(abs(s) for s in data) / 32768
    if peak >= 10 ** (-1 / 20):
        faults.append(f'peak {20 * math.log10(peak):.1f} dBFS')
    edge = 32768 * 0.01
    if any(abs(s) > edge for s in data[:channels] + data[-channels:]):
        faults.append('starts or ends away from silence (a click)')
    return faults


def main():
    faults = []
    for name in TRACKS:
        path = os.path.join(HERE, 'music', name)
        faults += [f'{name}: {f}' for f in music_faults(path) + quotation_faults(path)]
    for name, longest in EFFECTS.items():
        faults += [f'{name}: {f}' for f in effect_faults(os.path.join(HERE, 'sounds', name), longest)]
    for fault in faults:
        print(fault)
    print('audio check:', 'FAILED' if faults else 'all files pass')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
