#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders a music track once, at build time, so the game decodes it instead of synthesizing it live.

  render_music.py synth SOUNDFONT TRACK.mid RAW.wav
      FluidSynth's rendering as it comes: 44.1 kHz, reverb and chorus on, with the release and
      reverb tail that rings on after the score's last bar.
  render_music.py loop TRACK.mid RAW.wav BEFORE.mid BEFORE.wav OUT.flac
      Cuts RAW to the score's exact length and mixes the tail of the track that plays before it
      (BEFORE) into its first seconds, then encodes it as FLAC. Played after BEFORE, or after
      itself when BEFORE is the same track, the join sounds as one continuous rendering would:
      no gap, and no reverb cut off short.
"""

import array
import os
import subprocess
import sys
import tempfile
import wave

import mido

RATE = 44100
CHANNELS = 2
GAIN = 0.55  # above FluidSynth's default of 0.2, so the scores' quieter parts need no volume past 127


def synth(soundfont, midi, raw):
    subprocess.run(['fluidsynth', '-n', '-i', '-q', '-R', '1', '-C', '1', '-g', str(GAIN),
                    '-r', str(RATE), '-O', 's16', '-T', 'wav', '-F', raw, soundfont, midi],
                   check=True, stdout=subprocess.DEVNULL)


def score_frames(midi):
    """The score's length in frames, up to the end of its last bar."""
    return round(mido.MidiFile(midi).length * RATE)


def samples(raw):
    with wave.open(raw) as w:
        if (w.getframerate(), w.getnchannels(), w.getsampwidth()) != (RATE, CHANNELS, 2):
            raise SystemExit(f'{raw}: not 16-bit stereo at {RATE} Hz')
        data = array.array('h', w.readframes(w.getnframes()))
    if sys.byteorder == 'big':
        data.byteswap()
    return data


def looped(midi, raw, before_midi, before_raw):
    body = samples(raw)[:score_frames(midi) * CHANNELS]
    tail = samples(before_raw)[score_frames(before_midi) * CHANNELS:]
    if len(tail) > len(body):
        raise SystemExit(f'{before_raw}: its tail outlasts {midi}')
    for i, value in enumerate(tail):
        body[i] = max(-32768, min(32767, body[i] + value))
    return body


def loop(midi, raw, before_midi, before_raw, out):
    body = looped(midi, raw, before_midi, before_raw)
    if sys.byteorder == 'big':
        body.byteswap()
    with tempfile.TemporaryDirectory() as folder:
        wav = os.path.join(folder, 'loop.wav')
        with wave.open(wav, 'wb') as w:
            w.setnchannels(CHANNELS)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(body.tobytes())
        subprocess.run(['flac', '--best', '--silent', '--force', '-o', out, wav], check=True)


if __name__ == '__main__':
    commands = {'synth': (synth, 3), 'loop': (loop, 5)}
    if len(sys.argv) < 2 or sys.argv[1] not in commands or len(sys.argv) - 2 != commands[sys.argv[1]][1]:
        raise SystemExit(__doc__)
    commands[sys.argv[1]][0](*sys.argv[2:])
