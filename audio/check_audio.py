#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the finished audio files for what a player would hear go wrong.

Run: /usr/bin/python3 audio/check_audio.py [BUILD_AUDIO_FOLDER SOUNDFONT]
  (exit status 1 and a list of faults if any)
Reads only the files in audio/music and audio/sounds, never the scores that made them. Given the
build's audio folder and the SoundFont the build rendered with, it also measures what the player
hears: the renderings' lengths and loudness against the effects', the joins, the live player's
level, and every part of every track rendered alone.
"""

import math
import os
import struct
import subprocess
import sys
import tempfile
import wave
from concurrent.futures import ProcessPoolExecutor

import mido
import numpy as np

import part_renders
from known_melodies import quotations
from joins import JOIN_DROP, ends, join_changes
from live_level import LIVE_SPREAD
from loudness import Loudness, block_powers, integrated, read_wav
from render_music import PEAK_CEILING, RATE, TARGET_LUFS, score_frames

HERE = os.path.dirname(os.path.abspath(__file__))
TRACKS = ['track00.mid', 'track01.mid', 'track02.mid', 'track03.mid']
EFFECTS = {'m_click.wav': 0.080, 'm_combo.wav': 0.600, 'm_gameover.wav': 2.000}  # longest, seconds
SETUP = {'program_change', 'control_7'}
# The SoundFont and the voices the live player falls back to when a rendering is missing.
LIVE_SOUNDFONT = '/usr/share/sounds/sf2/TimGM6mb.sf2'
MOST_VOICES = 56
TRACK_SPREAD = 0.5  # LU either side of the renderer's target
DC_OFFSET = -60.0  # dBFS, the most a channel's mean may stand at
EFFECT_ABOVE_MUSIC = 10.0  # LU, an effect's momentary maximum over the music's mean
PART_BELOW_LOUDEST = 18.0  # LU, the quietest part under its track's loudest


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


def decoded(flac):
    with tempfile.TemporaryDirectory() as folder:
        wav = os.path.join(folder, 'decoded.wav')
        subprocess.run(['flac', '--decode', '--silent', '-o', wav, flac], check=True)
        return read_wav(wav)


def part_loudness(midi, soundfont):
    """{part: integrated LUFS alone} and the voices of all parts together, block by block."""
    frames = score_frames(midi)
    rendered = part_renders.parts(midi, soundfont, frames)
    loudness = {name: integrated(block_powers(x, RATE)) for name, (x, _) in rendered.items()}
    return loudness, sum(voices for _, voices in rendered.values())


def live_voices(midi):
    _, voices = part_renders.render(mido.MidiFile(midi), LIVE_SOUNDFONT, score_frames(midi))
    return int(voices.max())


def live_loudness(midi):
    """(gain, integrated LUFS, (opening, end) loudness) of the track as the live player plays it,
    at the gain the build measured for it."""
    with open(midi.replace('.mid', '.level')) as f:
        gain = float(f.read().split()[1])
    x, _ = part_renders.render(mido.MidiFile(midi), LIVE_SOUNDFONT, score_frames(midi), live=True)
    return gain, integrated(block_powers(x * gain, RATE)), ends(x * gain, RATE)


def join_faults(levels, path):
    """levels: {track: (opening, end) loudness} on one path (rendered or live). The level change
    across each join, and a fault for a drop."""
    faults, table = [], []
    for before, after, change in join_changes(levels):
        table.append(f'{path} join {before[:-4]} -> {after[:-4]}: {change:+.1f} LU')
        if change < -JOIN_DROP:
            faults.append(f'{before} -> {after}: the level drops {-change:.1f} LU across the join {path}')
    return faults, table


def effect_loudness(path):
    """An effect as a stereo device plays it, with silence around it so that even the shortest
    fills a momentary block."""
    x, rate = read_wav(path, channels=2)
    quiet = np.zeros((round(0.4 * rate), 2))
    return Loudness(np.concatenate((quiet, x, quiet)), rate)


def rendered_faults(folder, soundfont):
    faults, table = [], []
    music = os.path.join(folder, 'music')
    with ProcessPoolExecutor(max_workers=os.cpu_count()) as pool:
        parts = {name: pool.submit(part_loudness, os.path.join(music, name), soundfont) for name in TRACKS}
        live = {name: pool.submit(live_voices, os.path.join(music, name)) for name in TRACKS}
        live_levels = {name: pool.submit(live_loudness, os.path.join(music, name)) for name in TRACKS}
        tracks, levels = {}, {}
        for name in TRACKS:
            x, rate = decoded(os.path.join(music, name.replace('.mid', '.flac')))
            levels[name] = ends(x, rate)
            if len(x) != score_frames(os.path.join(music, name)):
                faults.append(f'{name}: rendering of {len(x)} frames, score of '
                              f'{score_frames(os.path.join(music, name))}: the loop would not meet')
            tracks[name] = Loudness(x, rate)
            offset = 20 * math.log10(max(float(np.max(np.abs(np.mean(x, axis=0)))), 1e-10))
            if offset > DC_OFFSET:
                faults.append(f'{name}: DC offset of {offset:.1f} dBFS')
        effects = {name: effect_loudness(os.path.join(folder, 'sounds', name)) for name in EFFECTS}
        parts = {name: job.result() for name, job in parts.items()}
        live = {name: job.result() for name, job in live.items()}
        live_levels = {name: job.result() for name, job in live_levels.items()}

    live_ends = {name: at_ends for name, (_, _, at_ends) in live_levels.items()}
    for path, at_ends in (('rendered', levels), ('live', live_ends)):
        at_joins, join_table = join_faults(at_ends, path)
        faults += at_joins
        table += join_table
    mean = sum(t.integrated for t in tracks.values()) / len(tracks)
    table.append(f'{"file":16}{"integrated":>12}{"momentary max":>15}{"sample peak":>13}{"true peak":>11}')
    for name, m in list(tracks.items()) + list(effects.items()):
        table.append(f'{name:16}{m.integrated:>7.1f} LUFS{m.momentary_max:>10.1f} LUFS'
                     f'{m.sample_peak:>8.1f} dBFS{m.true_peak:>6.1f} dBFS')
    table.append(f'music mean {mean:.1f} LUFS')
    for name, m in tracks.items():
        if abs(m.integrated - TARGET_LUFS) > TRACK_SPREAD:
            faults.append(f'{name}: {m.integrated:.1f} LUFS, the target {TARGET_LUFS:.1f}')
        if m.true_peak > PEAK_CEILING:
            faults.append(f'{name}: true peak {m.true_peak:.1f} dBTP over {PEAK_CEILING:.1f}')
    for name, m in effects.items():
        if m.momentary_max > mean + EFFECT_ABOVE_MUSIC:
            faults.append(f'{name}: momentarily {m.momentary_max - mean:.1f} LU above the music')
    for name, (gain, level, _) in live_levels.items():
        table.append(f'{name} live: {level:.1f} LUFS at {gain:.2f} times the synthesizer\'s gain')
        if abs(level - TARGET_LUFS) > LIVE_SPREAD:
            faults.append(f'{name}: {level:.1f} LUFS live, the renderings {TARGET_LUFS:.1f}')
    music_peak = max(m.true_peak_linear for m in tracks.values())
    effect_peak = max(m.true_peak_linear for m in effects.values())
    if music_peak + effect_peak >= 1.0:
        faults.append(f'music peak {music_peak:.2f} and effect peak {effect_peak:.2f} reach full scale together')
    for name, (loudness, voices) in parts.items():
        loudest = max(loudness.values())
        table.append(f'{name} parts: ' + ', '.join(f'{part} {value - loudest:.1f}' for part, value in loudness.items())
                     + f' LU; voices {live[name]} live, {int(voices.max())} rendering')
        for part, value in loudness.items():
            if value < loudest - PART_BELOW_LOUDEST:
                faults.append(f'{name}: {part} {loudest - value:.1f} LU under the loudest part')
        if live[name] > MOST_VOICES:
            faults.append(f'{name}: {live[name]} voices at once in the live player')
    return faults, table


def main(argv):
    faults = []
    for name in TRACKS:
        path = os.path.join(HERE, 'music', name)
        faults += [f'{name}: {f}' for f in music_faults(path) + quotation_faults(path)]
    for name, longest in EFFECTS.items():
        faults += [f'{name}: {f}' for f in effect_faults(os.path.join(HERE, 'sounds', name), longest)]
    if len(argv) == 2:
        more, table = rendered_faults(*argv)
        print('\n'.join(table))
        faults += more
    elif argv:
        raise SystemExit(__doc__)
    for fault in faults:
        print(fault)
    print('audio check:', 'FAILED' if faults else 'all files pass')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
