#!/usr/bin/python3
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


class Part:
    def __init__(self, channel, program, volume, pan, reverb=40, chorus=0):
        self.channel, self.program = channel, program
        self.volume, self.pan, self.reverb, self.chorus = volume, pan, reverb, chorus
        self.notes = []  # (start beat, key, beats, velocity)

    def add(self, start, key, beats, velocity):
        self.notes.append((start, key, beats, max(1, min(127, round(velocity)))))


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

    def section(self, chords, melody=None, bass=None, pad=None, comp=None, arp=None, drums=()):
        spans = bars_of(chords)
        bars = spans[-1][0] + 1
        origin = self.bars * BEATS_PER_BAR
        if melody:
            self.play_melody(origin, bars, *melody)
        for bar, offset, beats, (root, shape) in spans:
            start = origin + bar * BEATS_PER_BAR + offset
            if bass:
                self.play_bass(start, beats, root, shape, *bass)
            if pad:
                self.play_pad(start, beats, root, shape, *pad)
            if comp:
                self.play_comp(start, beats, root, shape, *comp)
            if arp:
                self.play_arp(start, beats, root, shape, *arp)
        if drums:
            if len(drums) != bars:
                raise ValueError(f'{self.title}: {len(drums)} drum bars for {bars} bars')
            for bar, pattern in enumerate(drums):
                self.play_drums(origin + bar * BEATS_PER_BAR, pattern)
        self.bars += bars

    def play_melody(self, origin, bars, part, text, velocity, gate=0.92):
        t = origin
        for what, beats in tokens(text):
            if what != 'r':
                part.add(t, pitch(what), beats * gate, accent(t, velocity))
            t += beats
        if abs(t - origin - bars * BEATS_PER_BAR) > 1e-9:
            raise ValueError(f'{self.title}: melody lasts {t - origin} beats, section {bars * 4}')

    def play_bass(self, start, span, root, shape, part, figure, velocity, floor=pitch('C2')):
        low = lowest_at_or_above(root, floor)
        degrees = {'1': 0, '3': shape[1], '5': shape[2], '8': 12, '5-': shape[2] - 12}
        for t, degree, beats in repeat_over(tokens(figure), span):
            if degree != 'r':
                part.add(start + t, low + degrees[degree], beats * 0.85, accent(start + t, velocity))

    def voicing(self, root, shape, floor):
        return sorted(lowest_at_or_above((root + step) % 12, floor) for step in shape)

    def play_pad(self, start, span, root, shape, part, floor, velocity):
        for key in self.voicing(root, shape, floor):
            part.add(start, key, span - 0.05, velocity)

    def play_comp(self, start, span, root, shape, part, floor, rhythm, velocity):
        keys = self.voicing(root, shape, floor)
        for t, what, beats in repeat_over(tokens(rhythm), span):
            if what == 'x':
                for key in keys:
                    part.add(start + t, key, beats * 0.7, accent(start + t, velocity))

    def play_arp(self, start, span, root, shape, part, floor, figure, velocity):
        classes = {(root + step) % 12 for step in shape}
        ladder = [k for k in range(floor, floor + 36) if k % 12 in classes]
        for t, index, beats in repeat_over(tokens(figure), span):
            part.add(start + t, ladder[int(index)], beats * 0.95, accent(start + t, velocity))

    def play_drums(self, bar_start, pattern):
        for (key, velocity), steps in pattern.items():
            if len(steps) != 16:
                raise ValueError(f'{self.title}: drum line of {len(steps)} steps')
            for i, step in enumerate(steps):
                if step != '.':
                    self.parts['drums'].add(bar_start + i / 4, key, 0.2,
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
    flute, harp = Part(0, 73, 127, 60, reverb=60), Part(1, 46, 104, 76, reverb=60)
    strings, bass = Part(2, 48, 64, 50, reverb=70), Part(3, 32, 110, 64, reverb=30)
    drums = Part(DRUM_CHANNEL, 0, 120, 64, reverb=40)
    piece = Piece('Lumivorne - Title', 76, 'F', MAJOR,
                  {'flute': flute, 'harp': harp, 'strings': strings, 'bass': bass, 'drums': drums})

    verse = ('C5:q. D5:e C5:q A4:q  E5:h. C5:q  D5:q. C5:e Bb4:q D5:q  C5:w '
             'F5:q. E5:e D5:q A4:q  Bb4:q D5:q F5:q D5:q  G5:q. F5:e E5:q D5:q  E5:h. r:q')
    verse_home = ('C5:q. D5:e C5:q A4:q  E5:h. C5:q  D5:q. C5:e Bb4:q D5:q  C5:w '
                  'F5:q. G5:e A5:q F5:q  D5:q. E5:e F5:q Bb5:q  G5:q F5:q E5:q D5:q  C5:h. r:q')
    bridge = ('F5:h D5:q F5:q  G5:h E5:q C5:q  A5:q. G5:e E5:q C5:q  D5:w '
              'F5:q. E5:e D5:q Bb4:q  C5:q E5:q G5:q C6:q  A5:q. G5:e F5:q D5:q  E5:h G5:h')

    harp_figure = '0:e 1:e 2:e 3:e 4:e 3:e 2:e 1:e'
    bass_walk = '1:h 5:q 8:q'
    soft = {(KICK, 90): 'x.......x.......', (SIDE_STICK, 84): '....x.......x...',
            (CLOSED_HAT, 64): 'x.o.x.o.x.o.x.o.'}
    turn = {(KICK, 90): 'x.......x.......', (SIDE_STICK, 84): '....x.......x.xo',
            (CLOSED_HAT, 64): 'x.o.x.o.x.o.....', (SHAKER, 70): '........x.x.x.x.'}
    breath = {(SHAKER, 64): 'x.o.x.o.x.o.x.o.'}

    common = dict(bass=(bass, bass_walk, 92), pad=(strings, pitch('A3'), 58),
                  arp=(harp, pitch('F3'), harp_figure, 78))
    piece.section('F | Dm | Bb | C', drums=[breath] * 3 + [turn], **common)
    piece.section('F | Am | Bb | F | Dm | Bb | Gm | C', melody=(flute, verse, 100),
                  drums=[soft] * 7 + [turn], **common)
    piece.section('Bb | C | Am | Dm | Bb | C | Dm | C', melody=(flute, bridge, 104),
                  drums=[soft] * 7 + [turn], **common)
    piece.section('F | Am | Bb | F | Dm | Bb | Gm | C', melody=(flute, verse_home, 100),
                  drums=[soft] * 7 + [turn], **common)
    return piece


# ---------------------------------------------------------------------------------------------
# track01: first game track. A minor, walking pace; vibraphone lead, electric piano, warm pad.

def game_track_one():
    vibes, piano = Part(0, 11, 127, 58, reverb=50), Part(1, 4, 96, 74, reverb=40)
    pad, bass = Part(2, 89, 90, 50, reverb=60), Part(3, 33, 104, 64, reverb=20)
    drums = Part(DRUM_CHANNEL, 0, 110, 64, reverb=30)
    piece = Piece('Lumivorne - Game 1', 108, 'A', MINOR,
                  {'vibes': vibes, 'piano': piano, 'pad': pad, 'bass': bass, 'drums': drums})

    call = ('A4:e E5:e C5:q D5:e E5:e G5:q  E5:q. A4:e F5:h  E5:e G5:e E5:q D5:e C5:e D5:q '
            'D5:h B4:q G4:q  A4:e C5:e E5:q A5:q G5:e E5:e  F5:q. E5:e C5:h '
            'D5:e F5:e A5:q F5:e D5:e C5:q  B4:h G#4:q r:q')
    answer = ('E5:q. D5:e C5:q A4:q  F5:q. E5:e C5:q A4:q  G5:q. F5:e E5:q C5:q  D5:h. r:q '
              'C5:e D5:e E5:e A5:e G5:q E5:q  A5:q. G5:e F5:q C5:q  D5:q F5:q E5:q D5:q  E5:h. r:q')
    lift = ('A5:h F5:q C5:q  B5:h G5:q D5:q  G5:q. E5:e B4:h  C5:q E5:q A5:h '
            'A5:h. G5:e F5:e  G5:h. F5:e E5:e  F5:q E5:q D5:q A4:q  G#4:h B4:h')

    groove = {(KICK, 92): 'x.......x.x.....', (SNARE, 84): '....x.......x...',
              (CLOSED_HAT, 66): 'x.x.x.x.x.x.x.x.'}
    fill = {(KICK, 92): 'x.......x.......', (SNARE, 84): '....x.....x.xoxx',
            (CLOSED_HAT, 66): 'x.x.x.x.x.......', (MID_TOM, 80): '..............x.'}
    lead_in = {(KICK, 92): 'x.......x.x.....', (CLOSED_HAT, 66): 'x.x.x.x.x.x.x.x.'}
    crash = {**groove, (CRASH, 72): 'x...............'}

    common = dict(bass=(bass, '1:q 1:e 5:e 8:q 5:q', 94),
                  pad=(pad, pitch('E3'), 64),
                  comp=(piano, pitch('G3'), 'x:q. x:e r:e x:e x:q', 72))
    verse = 'Am | F | C | G | Am | F | Dm | E'
    piece.section('Am | F | G | E', drums=[lead_in, lead_in, lead_in, fill], **common)
    piece.section(verse, melody=(vibes, call, 104), drums=[crash] + [groove] * 6 + [fill], **common)
    piece.section(verse, melody=(vibes, answer, 104), drums=[crash] + [groove] * 6 + [fill], **common)
    piece.section('F | G | Em | Am | F | G | Dm | E', melody=(vibes, lift, 108),
                  drums=[crash] + [groove] * 6 + [fill], **common)
    piece.section(verse, melody=(vibes, call, 104), drums=[crash] + [groove] * 6 + [fill], **common)
    piece.section('Am | F | Dm | E', drums=[crash, groove, groove, fill], **common)
    return piece


# ---------------------------------------------------------------------------------------------
# track02: second game track. E minor, brisker; clean guitar lead, synth stabs, string bed.

def game_track_two():
    guitar, stabs = Part(0, 27, 127, 56, reverb=45), Part(1, 90, 92, 80, reverb=40)
    strings, bass = Part(2, 49, 96, 44, reverb=60), Part(3, 38, 88, 64, reverb=15)
    drums = Part(DRUM_CHANNEL, 0, 108, 64, reverb=25)
    piece = Piece('Lumivorne - Game 2', 120, 'E', MINOR,
                  {'guitar': guitar, 'stabs': stabs, 'strings': strings, 'bass': bass,
                   'drums': drums})

    call = ('E5:e B4:e r:e G4:e B4:e E5:q D5:e  E5:q. G5:e E5:q C5:q  D5:e B4:e G4:e B4:e D5:q G5:q '
            'F#5:q. E5:e D5:h  E5:e B4:e r:e G4:e B4:e E5:q G5:e  G5:q. E5:e C5:q E5:q '
            'A5:q. G5:e E5:q C5:q  B4:e D#5:e F#5:e B5:e A5:q F#5:q')
    answer = ('G5:q. F#5:e E5:q B4:q  C5:e E5:e G5:e E5:e C5:e E5:e G5:q  B4:q. D5:e G5:q F#5:q '
              'A5:h F#5:q D5:q  E5:q B5:q G5:e F#5:e E5:q  E5:q. D5:e C5:q G4:q '
              'A4:e C5:e E5:e A5:e G5:q E5:q  F#5:h D#5:h')
    lift = ('E5:h G5:q E5:q  F#5:h A5:q F#5:q  D5:q. F#5:e B5:h  G5:h. E5:q '
            'E5:q G5:q C6:q. B5:e  A5:h F#5:q D5:q  C5:q E5:q A5:q G5:q  F#5:h. D#5:q')

    groove = {(KICK, 96): 'x.....x.x.....x.', (SNARE, 88): '....x.......x...',
              (CLOSED_HAT, 70): 'xoxoxoxoxoxoxoxo', (OPEN_HAT, 50): '..............x.'}
    fill = {(KICK, 96): 'x.....x.x.......', (SNARE, 88): '....x.......xoxx',
            (CLOSED_HAT, 70): 'xoxoxoxoxoxo....', (HIGH_TOM, 84): '........x.x.....',
            (LOW_TOM, 84): '..............x.'}
    lead_in = {(KICK, 96): 'x.....x.x.....x.', (CLOSED_HAT, 70): 'xoxoxoxoxoxoxoxo',
               (CLAP, 70): '....x.......x...'}
    crash = {**groove, (CRASH, 76): 'x...............'}

    common = dict(bass=(bass, '1:e 1:e 8:e 1:e 5:e 1:e 8:e 5:e', 90),
                  pad=(strings, pitch('B3'), 66),
                  comp=(stabs, pitch('G3'), 'x:e x:e r:e x:e r:e x:e r:q', 74))
    verse = 'Em | C | G | D | Em | C | Am | B'
    piece.section('Em | C | D | B', drums=[lead_in, lead_in, lead_in, fill], **common)
    piece.section(verse, melody=(guitar, call, 108), drums=[crash] + [groove] * 6 + [fill], **common)
    piece.section(verse, melody=(guitar, answer, 108), drums=[crash] + [groove] * 6 + [fill], **common)
    piece.section('C | D | Bm | Em | C | D | Am | B', melody=(guitar, lift, 112),
                  drums=[crash] + [groove] * 6 + [fill], **common)
    piece.section(verse, melody=(guitar, call, 108), drums=[crash] + [groove] * 6 + [fill], **common)
    piece.section('Em | C | Am | B', drums=[crash, groove, groove, fill], **common)
    return piece


# ---------------------------------------------------------------------------------------------
# track03: third game track. D minor, fastest; square lead, running electric piano, synth strings.

def game_track_three():
    lead, arp = Part(0, 80, 112, 60, reverb=40, chorus=20), Part(1, 5, 100, 76, reverb=40)
    strings, bass = Part(2, 50, 84, 46, reverb=60), Part(3, 39, 100, 64, reverb=15)
    drums = Part(DRUM_CHANNEL, 0, 108, 64, reverb=25)
    piece = Piece('Lumivorne - Game 3', 138, 'D', MINOR,
                  {'lead': lead, 'arp': arp, 'strings': strings, 'bass': bass, 'drums': drums})

    call = ('D5:e F5:e A5:e D6:e C6:e A5:e F5:q  Bb5:q. A5:e F5:q D5:q  C5:e F5:e A5:e C6:e A5:q F5:q '
            'G5:q. F5:e E5:h  D5:e F5:e A5:e D6:e C6:e A5:e F5:e A5:e  Bb5:q D6:q Bb5:q F5:q '
            'G5:e A5:e Bb5:e G5:e D5:q G5:q  A5:h E5:q C#5:q')
    answer = ('D5:q. E5:e F5:q A5:q  D6:q. C6:e Bb5:q F5:q  A5:e G5:e F5:e G5:e A5:q C6:q  G5:h E5:q C5:q '
              'F5:e E5:e D5:e E5:e F5:e A5:e D6:q  D6:q. C6:e Bb5:q A5:q  G5:q Bb5:q D6:q. C6:e  C#6:h A5:h')
    lift = ('F5:h D5:q F5:q  G5:h E5:q G5:q  A5:q. G5:e E5:q C5:q  D5:h. r:q '
            'Bb5:q. A5:e F5:q D5:q  C6:q. Bb5:e G5:q E5:q  D5:e G5:e Bb5:e D6:e C6:q Bb5:q  A5:q E5:q C#5:q E5:q')

    groove = {(KICK, 100): 'x...x...x...x...', (SNARE, 90): '....x.......x...',
              (CLOSED_HAT, 68): 'xoxoxoxoxoxoxoxo', (OPEN_HAT, 54): '..x...x...x...x.'}
    fill = {(KICK, 100): 'x...x...x.......', (SNARE, 90): '....x.......xxxx',
            (CLOSED_HAT, 68): 'xoxoxoxo........', (HIGH_TOM, 86): '........xx......',
            (MID_TOM, 86): '..........xx....'}
    lead_in = {(KICK, 100): 'x...x...x...x...', (CLOSED_HAT, 68): 'xoxoxoxoxoxoxoxo',
               (TAMBOURINE, 56): '....x.......x...'}
    crash = {**groove, (CRASH, 78): 'x...............'}

    common = dict(bass=(bass, '1:e 8:e 1:e 8:e 1:e 8:e 5:e 8:e', 90),
                  pad=(strings, pitch('A3'), 64),
                  arp=(arp, pitch('D4'), '0:s 1:s 2:s 1:s 3:s 2:s 1:s 2:s', 70))
    verse = 'Dm | Bb | F | C | Dm | Bb | Gm | A'
    piece.section('Dm | Bb | C | A', drums=[lead_in, lead_in, lead_in, fill], **common)
    piece.section(verse, melody=(lead, call, 100), drums=[crash] + [groove] * 6 + [fill], **common)
    piece.section(verse, melody=(lead, answer, 100), drums=[crash] + [groove] * 6 + [fill], **common)
    piece.section('Bb | C | Am | Dm | Bb | C | Gm | A', melody=(lead, lift, 104),
                  drums=[crash] + [groove] * 6 + [fill], **common)
    piece.section(verse, melody=(lead, call, 100), drums=[crash] + [groove] * 6 + [fill], **common)
    piece.section(verse, melody=(lead, answer, 100), drums=[crash] + [groove] * 6 + [fill], **common)
    piece.section('Dm | Bb | Gm | A', drums=[crash, groove, groove, fill], **common)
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
