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

Every rendering goes through a 20 Hz high-pass (a pad's DC offset, rumble nobody hears) and one
gain that brings its loudness to TARGET_LUFS, whatever level this FluidSynth renders at: the
tracks stay balanced, and stay so beside the effects. Both are linear and the high-pass is causal,
so a track's tail, filtered and scaled as its own body was, still meets the next track as one
continuous rendering would.
"""

import os
import subprocess
import sys
import tempfile
import wave

import mido
import numpy as np

from filters import convolved, highpass, impulse_response
from loudness import block_powers, integrated, true_peak

RATE = 44100
CHANNELS = 2
GAIN = 0.55  # above FluidSynth's default of 0.2, so the scores' quieter parts need no volume past 127
TARGET_LUFS = -23.0  # integrated, ITU-R BS.1770
PEAK_CEILING = -1.0  # dBTP: room for a decoder's or a resampler's overshoot
LOW_CUT = 20.0  # Hz


def synth(soundfont, midi, raw):
    subprocess.run(['fluidsynth', '-n', '-i', '-q', '-R', '1', '-C', '1', '-g', str(GAIN),
                    '-r', str(RATE), '-O', 's16', '-T', 'wav', '-F', raw, soundfont, midi],
                   check=True, stdout=subprocess.DEVNULL)


def score_frames(midi):
    """The score's length in frames, up to the end of its last bar."""
    return round(mido.MidiFile(midi).length * RATE)


def samples(raw):
    """The WAV file as frames x channels of floats at full scale 1.0."""
    with wave.open(raw) as w:
        if (w.getframerate(), w.getnchannels(), w.getsampwidth()) != (RATE, CHANNELS, 2):
            raise SystemExit(f'{raw}: not 16-bit stereo at {RATE} Hz')
        data = np.frombuffer(w.readframes(w.getnframes()), dtype='<i2')
    return data.reshape(-1, CHANNELS) / 32768


def mastered(midi, raw):
    """The whole rendering, tail included, high-passed and brought to the target loudness as
    measured over the score's length; less gain where that would lift its true peak over the
    ceiling."""
    x = convolved(samples(raw), impulse_response([highpass(LOW_CUT, RATE)], 1 << 14))
    body = x[:score_frames(midi)]
    gain = 10 ** ((TARGET_LUFS - integrated(block_powers(body, RATE))) / 20)
    gain = min(gain, 10 ** (PEAK_CEILING / 20) / true_peak(body))
    return x * gain


def looped(midi, raw, before_midi, before_raw):
    body = mastered(midi, raw)[:score_frames(midi)]
    tail = mastered(before_midi, before_raw)[score_frames(before_midi):]
    if len(tail) > len(body):
        raise SystemExit(f'{before_raw}: its tail outlasts {midi}')
    body[:len(tail)] += tail
    return np.clip(np.round(body * 32768), -32768, 32767).astype('<i2')


def loop(midi, raw, before_midi, before_raw, out):
    body = looped(midi, raw, before_midi, before_raw)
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
