#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lumivorne's four music tracks, written out as scores and rendered to standard MIDI files.

Run from anywhere: /usr/bin/python3 audio/compose_music.py
The files land in audio/music/ beside this script. Same score, same bytes.

How a score reads:
- A melody is a string of "pitch:length" tokens. Pitch is a note name with octave
  (C4 is middle C, sharps '#', flats 'b') or 'r' for a rest. Length is w, h, q, e, s
  (whole, half, quarter, eighth, sixteenth), with a trailing '.' for dotted.
- Chords are given bar by bar, separated by '|'; two chords in one bar share it evenly.
- Bass figures use chord degrees instead of pitches: 1 (root), 3, 5, 8 (root an octave up),
  5- (fifth below the root).
- Arpeggios count chord tones upwards from the bottom of the part's range: 0 is the lowest.
- Comping rhythms use 'x' for a chord and 'r' for a rest.
- Drum patterns are sixteen steps per bar: 'X' accent, 'x' normal, 'o' soft, '.' silent.
"""

import os
import re
from dataclasses import dataclass, field

import mido

TICKS_PER_BEAT = 480
BEATS_PER_BAR = 4
DRUM_CHANNEL = 9  # channel 10 as players count

LENGTHS = {'w': 4.0, 'h': 2.0, 'q': 1.0, 'e': 0.5, 's': 0.25}
STEPS = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}
QUALITIES = {'': (0, 4, 7), 'm': (0, 3, 7), '7': (0, 4, 7, 10), 'sus4': (0, 5, 7)}

# General MIDI percussion keys
KICK, SIDE_STICK, SNARE, CLAP = 36, 37, 38, 39
CLOSED_HAT, PEDAL_HAT, OPEN_HAT = 42, 44, 46
LOW_TOM, MID_TOM, HIGH_TOM = 45, 47, 50
CRASH, RIDE, TAMBOURINE, SHAKER = 49, 51, 54, 70
DRUM_VELOCITY = {'X': 1.0, 'x': 0.8, 'o': 0.5}

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10, 11)  # natural minor plus the raised seventh of its dominant
MINOR_WITH_SIXTHS = (0, 2, 3, 5, 7, 8, 9, 10, 11)  # and the Dorian sixth, for a major IV

# General MIDI programs by their standard names (numbered from 0, as MIDI files store them).
GM = {
    'Electric Piano 1': 4, 'Electric Piano 2': 5, 'Vibraphone': 11,
    'Electric Guitar (clean)': 27, 'Acoustic Bass': 32, 'Electric Bass (finger)': 33,
    'Synth Bass 1': 38, 'Synth Bass 2': 39, 'Orchestral Harp': 46,
    'String Ensemble 1': 48, 'Synth Strings 1': 50,
    'Choir Aahs': 52, 'Brass Section': 61, 'Synth Brass 1': 62, 'Clarinet': 71, 'Flute': 73,
    'Lead 1 (square)': 80, 'Pad 2 (warm)': 89, 'Pad 3 (polysynth)': 90,
    'Standard Kit': 0,  # on the drum channel
}


def pitch(name):
    m = re.fullmatch(r'([A-G])([#b]?)(-?\d)', name)
    if not m:
        raise ValueError(f'bad pitch {name!r}')
    letter, accidental, octave = m.groups()
    return 12 * (int(octave) + 1) + STEPS[letter] + {'#': 1, 'b': -1, '': 0}[accidental]


def length(code):
    beats = LENGTHS[code.rstrip('.')]
    return beats * 1.5 if code.endswith('.') else beats


def tokens(text):
    """'E5:q r:e' -> [('E5', 1.0), ('r', 0.5)]"""
    out = []
    for tok in text.split():
        what, code = tok.split(':')
        out.append((what, length(code)))
    return out


def chord(symbol):
    m = re.fullmatch(r'([A-G][#b]?)(.*)', symbol)
    root, quality = m.groups()
    root_class = pitch(root + '0') % 12
    return root_class, QUALITIES[quality]


def bars_of(progression):
    """'Am | F G' -> [(bar, start beat in bar, beats, chord)]"""
    spans = []
    for bar, text in enumerate(progression.split('|')):
        symbols = text.split()
        share = BEATS_PER_BAR / len(symbols)
        for i, symbol in enumerate(symbols):
            spans.append((bar, i * share, share, chord(symbol)))
    return spans


def lowest_at_or_above(pitch_class, floor):
    return floor + (pitch_class - floor) % 12


@dataclass
class Part:
    """One MIDI channel: its General MIDI program and mixer settings, and the notes it plays."""
    channel: int
    program: int
    volume: int
    pan: int = 64
    reverb: int = 40
    chorus: int = 0
    notes: list = field(default_factory=list)  # (start beat, key, beats, velocity)


# The roles a part can take in a section. Velocities are before the section's dynamics.
@dataclass
class Melody:
    part: Part
    text: str  # bars separated by '|', each checked to fill its bar
    velocity: int
    gate: float = 0.92


@dataclass
class Bass:
    part: Part
    figure: str  # chord degrees with lengths, laid end to end over each chord
    velocity: int
    floor: int = pitch('C2')


@dataclass
class Pad:
    part: Part
    floor: int  # the chord's notes closely voiced in the octave from here
    velocity: int


@dataclass
class Comp:
    part: Part
    floor: int
    rhythm: str  # 'x' a chord, 'r' a rest
    velocity: int


@dataclass
class Arp:
    part: Part
    floor: int
    figure: str  # chord tones counted upwards from floor
    velocity: int


def accent(beat, base):
    """Downbeats a little louder, off-beats a little softer, so the lines breathe."""
    if beat % BEATS_PER_BAR == 0:
        return base + 8
    if beat % 1 == 0:
        return base + 2
    return base - 6


def repeat_over(figure, span):
    """Lay a figure of (what, beats) end to end across span beats, cutting the last one short."""
    t = 0.0
    while t < span - 1e-9:
        for what, beats in figure:
            if t >= span - 1e-9:
                break
            yield t, what, min(beats, span - t)
            t += beats


class Piece:
    """One track: its tempo, key, voices, and sections laid end to end."""

    def __init__(self, title, bpm, key_root, scale, parts):
        self.title, self.bpm, self.parts = title, bpm, parts
        self.key_classes = {(pitch(key_root + '0') + step) % 12 for step in scale}
        self.bars = 0
        self.dynamics = lambda beat: 1.0

    def section(self, chords, *, melody=None, counter=None, bass=None, pad=None, comp=None,
                arp=None, drums=(), dynamics=(1.0, 1.0)):
        """Lays one section after the last. dynamics scales every velocity from its first value at
        the section's start to its second at the end, so a phrase can swell or fall back."""
        spans = bars_of(chords)
        bars = spans[-1][0] + 1
        origin = self.bars * BEATS_PER_BAR
        first, last = dynamics
        self.dynamics = lambda beat: first + (last - first) * (beat - origin) / (bars * BEATS_PER_BAR)
        for line in (melody, counter):
            if line:
                self.play_melody(origin, bars, line)
        for bar, offset, beats, (root, shape) in spans:
            start = origin + bar * BEATS_PER_BAR + offset
            if pad and comp and set(self.voicing(root, shape, pad.floor)) & set(
                    self.voicing(root, shape, comp.floor)):
                raise ValueError(f'{self.title}: the pad doubles the comping at beat {start}')
            if bass:
                self.play_bass(start, beats, root, shape, bass)
            if pad:
                self.play_pad(start, beats, root, shape, pad)
            if comp:
                self.play_comp(start, beats, root, shape, comp)
            if arp:
                self.play_arp(start, beats, root, shape, arp)
        if drums:
            if len(drums) != bars:
                raise ValueError(f'{self.title}: {len(drums)} drum bars for {bars} bars')
            for bar, pattern in enumerate(drums):
                self.play_drums(origin + bar * BEATS_PER_BAR, pattern)
        self.bars += bars

    def add(self, part, start, key, beats, velocity):
        velocity = round(velocity * self.dynamics(start))
        part.notes.append((start, key, beats, max(1, min(127, velocity))))

    def play_melody(self, origin, bars, melody):
        measures = melody.text.split('|')
        if len(measures) != bars:
            raise ValueError(f'{self.title}: melody of {len(measures)} bars in a section of {bars}')
        t = origin
        for number, measure in enumerate(measures, 1):
            notes = tokens(measure)
            if abs(sum(beats for _, beats in notes) - BEATS_PER_BAR) > 1e-9:
                raise ValueError(f'{self.title}: melody bar {number} at beat {t} does not fill its bar')
            for what, beats in notes:
                if what != 'r':
                    self.add(melody.part, t, pitch(what), beats * melody.gate, accent(t, melody.velocity))
                t += beats

    def play_bass(self, start, span, root, shape, bass):
        low = lowest_at_or_above(root, bass.floor)
        degrees = {'1': 0, '3': shape[1], '5': shape[2], '8': 12, '5-': shape[2] - 12}
        for t, degree, beats in repeat_over(tokens(bass.figure), span):
            if degree != 'r':
                self.add(bass.part, start + t, low + degrees[degree], beats * 0.85,
                         accent(start + t, bass.velocity))

    def voicing(self, root, shape, floor):
        return sorted(lowest_at_or_above((root + step) % 12, floor) for step in shape)

    def play_pad(self, start, span, root, shape, pad):
        for key in self.voicing(root, shape, pad.floor):
            self.add(pad.part, start, key, span - 0.05, pad.velocity)

    def play_comp(self, start, span, root, shape, comp):
        keys = self.voicing(root, shape, comp.floor)
        for t, what, beats in repeat_over(tokens(comp.rhythm), span):
            if what == 'x':
                for key in keys:
                    self.add(comp.part, start + t, key, beats * 0.7, accent(start + t, comp.velocity))

    def play_arp(self, start, span, root, shape, arp):
        classes = {(root + step) % 12 for step in shape}
        ladder = [k for k in range(arp.floor, arp.floor + 36) if k % 12 in classes]
        for t, index, beats in repeat_over(tokens(arp.figure), span):
            self.add(arp.part, start + t, ladder[int(index)], beats * 0.95,
                     accent(start + t, arp.velocity))

    def play_drums(self, bar_start, pattern):
        for (key, velocity), steps in pattern.items():
            if len(steps) != 16:
                raise ValueError(f'{self.title}: drum line of {len(steps)} steps')
            for i, step in enumerate(steps):
                if step != '.':
                    self.add(self.parts['drums'], bar_start + i / 4, key, 0.2,
                             velocity * DRUM_VELOCITY[step])

    def check(self):
        end = self.bars * BEATS_PER_BAR
        for name, part in self.parts.items():
            for start, key, beats, _ in part.notes:
                if start + beats > end + 1e-9:
                    raise ValueError(f'{self.title}: {name} note at {start} rings past the end')
                if part.channel != DRUM_CHANNEL and key % 12 not in self.key_classes:
                    raise ValueError(f'{self.title}: {name} note {key} at beat {start} is out of key')

    def write(self, path):
        self.check()
        ticks = lambda beats: round(beats * TICKS_PER_BEAT)
        end = ticks(self.bars * BEATS_PER_BAR)
        song = mido.MidiFile(type=1, ticks_per_beat=TICKS_PER_BEAT)
        conductor = mido.MidiTrack([
            mido.MetaMessage('track_name', name=self.title),
            mido.MetaMessage('set_tempo', tempo=mido.bpm2tempo(self.bpm)),
            mido.MetaMessage('time_signature', numerator=4, denominator=4),
            mido.MetaMessage('end_of_track', time=end),
        ])
        song.tracks.append(conductor)
        for name, part in self.parts.items():
            ch = part.channel
            # Everything a player needs to sound right when it jumps back to the start.
            head = [mido.MetaMessage('track_name', name=name),
                    mido.Message('control_change', channel=ch, control=0, value=0),
                    mido.Message('program_change', channel=ch, program=part.program),
                    mido.Message('control_change', channel=ch, control=7, value=part.volume),
                    mido.Message('control_change', channel=ch, control=10, value=part.pan),
                    mido.Message('control_change', channel=ch, control=91, value=part.reverb),
                    mido.Message('control_change', channel=ch, control=93, value=part.chorus)]
            events = []
            for start, key, beats, velocity in part.notes:
                on, off = ticks(start), min(ticks(start + beats), end)
                # Sort key 0 puts note-offs before note-ons on the same tick, so repeated keys restrike.
                events.append((off, 0, key, 0))
                events.append((on, 1, key, velocity))
            events.sort()
            track = mido.MidiTrack(head)
            now = 0
            for tick, is_on, key, velocity in events:
                kind = 'note_on' if is_on else 'note_off'
                track.append(mido.Message(kind, channel=ch, note=key, velocity=velocity,
                                          time=tick - now))
                now = tick
            track.append(mido.MetaMessage('end_of_track', time=end - now))
            song.tracks.append(track)
        song.save(path)
        return self.bars * BEATS_PER_BAR * 60 / self.bpm


# ---------------------------------------------------------------------------------------------
# track00: the title theme. F major, slow; flute over harp and strings, brushes-light kit.

def title_theme():
    flute = Part(0, GM['Flute'], volume=71, pan=60, reverb=60)
    harp = Part(1, GM['Orchestral Harp'], volume=79, pan=76, reverb=60)
    strings = Part(2, GM['String Ensemble 1'], volume=78, pan=50, reverb=70)
    bass = Part(3, GM['Acoustic Bass'], volume=89, pan=64, reverb=30)
    drums = Part(DRUM_CHANNEL, GM['Standard Kit'], volume=127, pan=64, reverb=40)
    piece = Piece('Lumivorne - Title', 76, 'F', MAJOR,
                  {'flute': flute, 'harp': harp, 'strings': strings, 'bass': bass, 'drums': drums})

    verse = ('C5:q. D5:e C5:q A4:q | E5:h. C5:q | D5:q. C5:e Bb4:q D5:q | C5:w | '
             'F5:q. E5:e D5:q A4:q | Bb4:q D5:q F5:q D5:q | G5:q. F5:e E5:q D5:q | E5:h. r:q')
    verse_home = ('C5:q. D5:e C5:q A4:q | E5:h. C5:q | D5:q. C5:e Bb4:q D5:q | C5:w | '
                  'F5:q. G5:e A5:q F5:q | D5:q. E5:e F5:q Bb5:q | G5:q F5:q E5:q D5:q | C5:h. r:q')
    bridge = ('F5:h D5:q F5:q | G5:h E5:q C5:q | A5:q. G5:e E5:q C5:q | D5:w | '
              'F5:q. E5:e D5:q Bb4:q | C5:q E5:q G5:q C6:q | A5:q. G5:e F5:q D5:q | E5:h G5:h')

    soft = {(KICK, 90): 'x.......x.......', (SIDE_STICK, 84): '....x.......x...',
            (CLOSED_HAT, 64): 'x.o.x.o.x.o.x.o.'}
    turn = {(KICK, 90): 'x.......x.......', (SIDE_STICK, 84): '....x.......x.xo',
            (CLOSED_HAT, 64): 'x.o.x.o.x.o.....', (SHAKER, 70): '........x.x.x.x.'}
    breath = {(SHAKER, 64): 'x.o.x.o.x.o.x.o.'}

    common = dict(bass=Bass(bass, '1:h 5:q 8:q', velocity=92),
                  pad=Pad(strings, floor=pitch('A3'), velocity=58),
                  arp=Arp(harp, floor=pitch('F3'), figure='0:e 1:e 2:e 3:e 4:e 3:e 2:e 1:e', velocity=78))
    piece.section('F | Dm | Bb | C', drums=[breath] * 3 + [turn], **common)
    piece.section('F | Am | Bb | F | Dm | Bb | Gm | C', melody=Melody(flute, verse, 100),
                  drums=[soft] * 7 + [turn], **common)
    piece.section('Bb | C | Am | Dm | Bb | C | Dm | C', melody=Melody(flute, bridge, 104),
                  drums=[soft] * 7 + [turn], **common)
    piece.section('F | Am | Bb | F | Dm | Bb | Gm | C', melody=Melody(flute, verse_home, 100),
                  drums=[soft] * 7 + [turn], **common)
    return piece


# ---------------------------------------------------------------------------------------------
# track01: first game track. A minor, walking pace, a falling circle of fifths; vibraphone over
# electric piano, a clarinet answering it in the bridge, which turns to C major.
# Form: intro, A, A', bridge, A', outro.

def game_track_one():
    vibes = Part(0, GM['Vibraphone'], volume=118, pan=58, reverb=50)
    piano = Part(1, GM['Electric Piano 1'], volume=64, pan=78, reverb=40)
    pad = Part(2, GM['Pad 2 (warm)'], volume=81, pan=46, reverb=60)
    bass = Part(3, GM['Electric Bass (finger)'], volume=74, reverb=20)
    clarinet = Part(4, GM['Clarinet'], volume=66, pan=40, reverb=50)
    drums = Part(DRUM_CHANNEL, GM['Standard Kit'], volume=127, reverb=30)
    piece = Piece('Lumivorne - Game 1', 108, 'A', MINOR,
                  {'vibes': vibes, 'piano': piano, 'pad': pad, 'bass': bass,
                   'clarinet': clarinet, 'drums': drums})

    circle = 'Am | Dm | G | C | F | Dm | Esus4 | E'
    first = ('E5:q. A4:e C5:e E5:e r:e A5:e | F5:q. E5:e D5:q A4:q | B4:e D5:e G5:q F5:e D5:e B4:q | '
             'C5:h. r:q | A4:e C5:e F5:q. E5:e F5:e A5:e | G5:q F5:e D5:e F5:q. D5:e | '
             'E5:q. A5:e E5:q D5:q | B4:h G#4:q r:q')
    second = ('A5:q. G5:e E5:e C5:e E5:q | F5:q A5:e F5:e D5:h | G5:q. F5:e D5:q B4:q | '
              'C5:e E5:e G5:e E5:e C5:h | A5:q. G5:e F5:q C5:q | D5:e F5:e A5:e C6:e B5:q A5:q | '
              'A5:h E5:q B4:q | G#4:h. r:q')
    bridge_chords = 'C | G | F | C | Dm | Am | F | E'
    bridge = 'G5:h E5:h | D5:h. B4:q | C5:h A4:h | G4:w | F5:h D5:h | E5:h. C5:q | A5:h F5:h | G#5:h E5:h'
    answer = ('r:h C4:e D4:e E4:e G4:e | r:h B3:e C4:e D4:e B3:e | r:h A3:e C4:e F4:e A4:e | '
              'G4:q E4:q C4:q E4:q | r:h D4:e F4:e A4:e F4:e | r:h C4:e E4:e A4:e C5:e | '
              'r:h F4:e A4:e C5:e A4:e | B4:q G#4:q E4:q B3:q')

    groove = {(KICK, 100): 'x.......x.x.....', (SNARE, 96): '....x.......x...',
              (CLOSED_HAT, 80): 'x.xox.xox.xox.xo', (RIDE, 76): 'x...............'}
    lift = {(KICK, 100): 'x.......x.x...x.', (SNARE, 96): '....x.......x..o',
            (CLOSED_HAT, 84): 'x.xxx.xxx.xxx.xx'}
    half = {(KICK, 100): 'x...............', (SIDE_STICK, 90): '........x.......',
            (CLOSED_HAT, 76): 'x.x.x.x.x.x.x.x.'}
    fill = {(KICK, 100): 'x.......x.......', (SNARE, 96): '....x.....x.xoxx',
            (CLOSED_HAT, 80): 'x.xox.xox.......', (MID_TOM, 90): '..............x.'}
    crash = lambda bar: {**bar, (CRASH, 84): 'x...............'}

    bass_line = Bass(bass, '1:q. 1:e 5:q 8:q', velocity=100)
    comp = Comp(piano, floor=pitch('G3'), rhythm='r:e x:e r:e x:q. x:e r:e', velocity=78)
    pad_above = Pad(pad, floor=pitch('G4'), velocity=62)

    # The intro comes in at the level track03 leaves off at, so the round has no dip.
    piece.section('Am | Dm | Esus4 | E', bass=bass_line, comp=comp, pad=pad_above,
                  drums=[crash(groove), groove, lift, fill], dynamics=(1.05, 1.0))
    piece.section(circle, melody=Melody(vibes, first, 104), bass=bass_line, comp=comp,
                  drums=[crash(groove)] + [groove] * 6 + [fill], dynamics=(0.9, 1.0))
    piece.section(circle, melody=Melody(vibes, second, 108), bass=bass_line, comp=comp, pad=pad_above,
                  drums=[crash(lift)] + [lift] * 6 + [fill], dynamics=(1.0, 1.05))
    piece.section(bridge_chords, melody=Melody(vibes, bridge, 100), counter=Melody(clarinet, answer, 96),
                  bass=Bass(bass, '1:h 5:h', velocity=96), pad=pad_above,
                  drums=[half] * 7 + [fill], dynamics=(0.9, 1.0))
    piece.section(circle, melody=Melody(vibes, second, 110), bass=bass_line, comp=comp, pad=pad_above,
                  drums=[crash(lift)] + [lift] * 6 + [fill], dynamics=(1.05, 1.05))
    piece.section('Am | Dm | Esus4 | E', bass=bass_line, comp=comp,
                  drums=[crash(groove), groove, groove, fill], dynamics=(1.0, 0.85))
    return piece


# ---------------------------------------------------------------------------------------------
# track02: second game track. E minor with the Dorian sixth, brisker; a clean guitar riffs over
# i-IV, the chorus leans on C and D, a brass line answers it, and a break leaves the rhythm alone.
# Form: intro, verse, verse', chorus, break, chorus.

def game_track_two():
    guitar = Part(0, GM['Electric Guitar (clean)'], volume=54, pan=56, reverb=45, chorus=60)
    stabs = Part(1, GM['Pad 3 (polysynth)'], volume=48, pan=82, reverb=40)
    choir = Part(2, GM['Choir Aahs'], volume=59, pan=40, reverb=60)
    bass = Part(3, GM['Synth Bass 2'], volume=53, reverb=15)
    brass = Part(4, GM['Brass Section'], volume=68, pan=70, reverb=45)
    drums = Part(DRUM_CHANNEL, GM['Standard Kit'], volume=120, reverb=25)
    piece = Piece('Lumivorne - Game 2', 120, 'E', MINOR_WITH_SIXTHS,
                  {'guitar': guitar, 'stabs': stabs, 'choir': choir, 'bass': bass,
                   'brass': brass, 'drums': drums})

    verse_chords = 'Em | A | Em | A | G | D | C | B'
    verse = ('E5:e G5:e B5:q A5:e G5:e E5:q | C#5:q. E5:e A5:h | G5:e F#5:e E5:e B4:e D5:q E5:q | '
             'C#5:h. r:q | D5:e G5:e B5:e G5:e D6:q B5:q | A5:q. F#5:e D5:q A4:q | '
             'G5:e E5:e C5:e E5:e G5:q E5:q | F#5:h D#5:h')
    verse_again = ('B4:e E5:e G5:e B5:e A5:q G5:q | E5:q. C#5:e E5:q A5:q | B5:q. A5:e G5:e F#5:e E5:q | '
                   'C#6:h A5:h | B5:q. A5:e G5:q D5:q | F#5:e A5:e D6:e A5:e F#5:q D5:q | '
                   'E5:q. G5:e C6:q G5:q | F#5:h. r:q')
    chorus_chords = 'C | D | G | Em | C | D | B | B'
    chorus = ('G5:h. E5:q | F#5:h. A5:q | B5:q. A5:e G5:h | E5:w | C6:q. B5:e G5:q E5:q | '
              'A5:q. G5:e F#5:q D5:q | D#5:h F#5:h | B5:h. r:q')
    answer = ('r:q E4:e G4:e C5:q G4:q | r:q F#4:e A4:e D5:q A4:q | r:q G4:e B4:e D5:q B4:q | '
              'E4:q G4:q B4:q E5:q | r:q E4:e G4:e C5:q E5:q | r:q D4:e F#4:e A4:q D5:q | '
              'B3:q D#4:q F#4:q B4:q | A4:h F#4:h')

    drive = {(KICK, 104): 'x..x..x.x..x..x.', (SNARE, 100): '....x.......x...',
             (CLOSED_HAT, 84): 'xoxoxoxoxoxoxoxo', (OPEN_HAT, 70): '..............x.'}
    chorus_beat = {(KICK, 104): 'x...x...x...x...', (SNARE, 100): '....x.......x...',
                   (OPEN_HAT, 74): '..x...x...x...x.', (TAMBOURINE, 70): 'x.x.x.x.x.x.x.x.'}
    toms = {(KICK, 104): 'x..x..x.x..x..x.', (HIGH_TOM, 92): '....x.....x.....',
            (LOW_TOM, 92): '.......x......x.', (CLOSED_HAT, 84): 'x.x.x.x.x.x.x.x.'}
    fill = {(KICK, 104): 'x..x..x.x.......', (SNARE, 100): '....x.......xoxx',
            (CLOSED_HAT, 84): 'xoxoxoxoxoxo....', (HIGH_TOM, 92): '........x.x.....',
            (LOW_TOM, 92): '..............x.'}
    count_in = {(KICK, 104): 'x..x..x.x..x..x.', (CLAP, 84): '....x.......x...'}
    crash = lambda bar: {**bar, (CRASH, 86): 'x...............'}

    riff_bass = Bass(bass, '1:e 1:e 8:e 1:e r:e 1:e 8:e 5:e', velocity=96)
    stab = Comp(stabs, floor=pitch('G3'), rhythm='x:e r:e r:e x:e r:e x:e r:q', velocity=80)
    choir_above = Pad(choir, floor=pitch('B4'), velocity=66)

    piece.section('Em | A | Em | A', bass=riff_bass, comp=stab, drums=[count_in] * 3 + [fill],
                  dynamics=(0.85, 0.95))
    piece.section(verse_chords, melody=Melody(guitar, verse, 108), bass=riff_bass, comp=stab,
                  drums=[crash(drive)] + [drive] * 6 + [fill], dynamics=(0.95, 1.0))
    piece.section(verse_chords, melody=Melody(guitar, verse_again, 110), bass=riff_bass, comp=stab,
                  pad=choir_above, drums=[crash(drive)] + [drive] * 6 + [fill], dynamics=(1.0, 1.05))
    piece.section(chorus_chords, melody=Melody(guitar, chorus, 112), counter=Melody(brass, answer, 92),
                  bass=Bass(bass, '1:q 8:q 1:q 8:q', velocity=96), pad=choir_above,
                  drums=[crash(chorus_beat)] + [chorus_beat] * 6 + [fill], dynamics=(1.0, 1.05))
    piece.section('Em | A | C | B', bass=riff_bass, drums=[toms] * 3 + [fill], dynamics=(0.9, 1.0))
    # Falls back towards its end, where track03's intro takes over at the same level.
    piece.section(chorus_chords, melody=Melody(guitar, chorus, 114), counter=Melody(brass, answer, 96),
                  bass=Bass(bass, '1:q 8:q 1:q 8:q', velocity=96), comp=stab, pad=choir_above,
                  drums=[crash(chorus_beat)] + [chorus_beat] * 6 + [fill], dynamics=(1.05, 0.9))
    return piece


# ---------------------------------------------------------------------------------------------
# track03: third game track. D minor, fastest; a square lead over the falling bass of
# i-VII-VI-V, a bridge in F major with a synth brass figure under it, a half-time break.
# Form: intro, A, A', bridge, break, A, bridge.

def game_track_three():
    lead = Part(0, GM['Lead 1 (square)'], volume=38, pan=60, reverb=40, chorus=20)
    arp = Part(1, GM['Electric Piano 2'], volume=71, pan=80, reverb=40)
    strings = Part(2, GM['Synth Strings 1'], volume=33, pan=44, reverb=60)
    bass = Part(3, GM['Synth Bass 1'], volume=62, reverb=15)
    brass = Part(4, GM['Synth Brass 1'], volume=42, pan=34, reverb=40)
    drums = Part(DRUM_CHANNEL, GM['Standard Kit'], volume=118, reverb=25)
    piece = Piece('Lumivorne - Game 3', 138, 'D', MINOR,
                  {'lead': lead, 'arp': arp, 'strings': strings, 'bass': bass, 'brass': brass,
                   'drums': drums})

    descent = 'Dm | C | Bb | A | Dm | C | Bb | A'
    theme = ('D5:e. F5:s A5:e D5:e r:e A5:e G5:e F5:e | E5:q. G5:e C6:q G5:q | F5:e D5:e Bb4:e D5:e F5:q Bb5:q | '
             'A5:h. r:q | F5:e. A5:s D6:e A5:e F5:e D5:e F5:q | G5:e E5:e C5:e E5:e G5:q C6:q | '
             'D6:q. C6:e Bb5:q F5:q | E5:h C#5:h')
    theme_again = ('A5:q. F5:e D5:e F5:e A5:q | G5:e C6:e E6:e C6:e G5:h | F5:q. D5:e Bb4:q D5:q | '
                   'C#5:e E5:e A5:e E5:e C#5:h | D6:q. A5:e F5:q A5:q | G5:q. E5:e C5:q E5:q | '
                   'F5:e G5:e A5:e Bb5:e D6:q Bb5:q | A5:h. r:q')
    bridge_chords = 'F | C | Gm | Dm | Bb | F | Gm | A'
    bridge = 'A5:h C6:h | G5:h. E5:q | Bb5:h D6:q Bb5:q | A5:w | F5:h D5:q F5:q | C6:h A5:h | G5:q Bb5:q D6:q G5:q | E5:h C#5:h'
    figure = ('F4:e. F4:s r:e C4:e F4:q A4:q | E4:e. E4:s r:e C4:e E4:q G4:q | D4:e. D4:s r:e Bb3:e D4:q G4:q | '
              'F4:e. F4:s r:e D4:e A4:h | D4:e. D4:s r:e Bb3:e D4:q F4:q | C4:e. C4:s r:e A3:e C4:q F4:q | '
              'Bb3:e. Bb3:s r:e G3:e Bb3:q D4:q | C#4:q E4:q A4:q E4:q')

    run = {(KICK, 106): 'x...x...x...x...', (SNARE, 102): '....x.......x...',
           (CLOSED_HAT, 86): 'xoxoxoxoxoxoxo.o', (OPEN_HAT, 74): '..............x.'}
    bridge_beat = {(KICK, 106): 'x..x..x...x..x..', (SNARE, 102): '....x.......x...',
                   (CLOSED_HAT, 84): 'x.x.x.x.x.x.x.x.', (TAMBOURINE, 72): '....x.......x...'}
    half = {(KICK, 106): 'x.........x.....', (SNARE, 102): '........x.......',
            (CLOSED_HAT, 80): 'x.x.x.x.x.x.x.x.'}
    fill = {(KICK, 106): 'x...x...x.......', (SNARE, 102): '....x.......xxxx',
            (CLOSED_HAT, 86): 'xoxoxoxo........', (HIGH_TOM, 94): '........xx......',
            (MID_TOM, 94): '..........xx....'}
    engine = {(KICK, 106): 'x...x...x...x...', (CLOSED_HAT, 86): 'xoxoxoxoxoxoxoxo'}
    crash = lambda bar: {**bar, (CRASH, 88): 'x...............'}

    octaves = Bass(bass, '1:e 8:e 1:e 8:e 1:e 8:e 5:e 8:e', velocity=96)
    running = Arp(arp, floor=pitch('D4'), figure='0:s 1:s 2:s 1:s 3:s 2:s 1:s 2:s', velocity=72)
    strings_low = Pad(strings, floor=pitch('D3'), velocity=64)

    # The intro comes in at the level track02 leaves off at, so the round has no dip.
    piece.section('Dm | C | Bb | A', bass=octaves, arp=running, pad=strings_low,
                  drums=[crash(run), engine, run, fill], dynamics=(1.05, 1.0))
    piece.section(descent, melody=Melody(lead, theme, 100), bass=octaves, arp=running,
                  drums=[crash(run)] + [run] * 6 + [fill], dynamics=(0.95, 1.0))
    piece.section(descent, melody=Melody(lead, theme_again, 102), bass=octaves, arp=running,
                  pad=strings_low, drums=[crash(run)] + [run] * 6 + [fill], dynamics=(1.0, 1.05))
    piece.section(bridge_chords, melody=Melody(lead, bridge, 100), counter=Melody(brass, figure, 96),
                  bass=Bass(bass, '1:q. 1:e 5-:q 1:q', velocity=96), pad=strings_low,
                  drums=[crash(bridge_beat)] + [bridge_beat] * 6 + [fill], dynamics=(0.95, 1.05))
    piece.section('Dm | C | Bb | A', arp=running, pad=strings_low, drums=[half] * 3 + [fill],
                  dynamics=(0.85, 0.95))
    piece.section(descent, melody=Melody(lead, theme, 104), bass=octaves, arp=running, pad=strings_low,
                  drums=[crash(run)] + [run] * 6 + [fill], dynamics=(1.0, 1.05))
    # Falls back towards its end, where track01's intro takes over at the same level.
    piece.section(bridge_chords, melody=Melody(lead, bridge, 104), counter=Melody(brass, figure, 98),
                  bass=Bass(bass, '1:q. 1:e 5-:q 1:q', velocity=96), arp=running, pad=strings_low,
                  drums=[crash(bridge_beat)] + [bridge_beat] * 6 + [fill], dynamics=(1.05, 0.9))
    return piece


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'music')
    os.makedirs(folder, exist_ok=True)
    for number, compose in enumerate((title_theme, game_track_one, game_track_two, game_track_three)):
        path = os.path.join(folder, f'track{number:02d}.mid')
        seconds = compose().write(path)
        print(f'{path}: {seconds:.1f} s')


if __name__ == '__main__':
    main()
