# SPDX-License-Identifier: GPL-3.0-or-later
"""Each part of a track rendered alone, through libfluidsynth with the settings the build renders
with, counting the synthesizer's voices as it goes: the parts' voice counts added up are the
whole track's, since a voice belongs to one channel."""

import ctypes
import io

import mido
import numpy as np

from render_music import CHANNELS, GAIN, RATE

BLOCK = 512  # frames between two looks at the voice count, 12 ms
LINEAR_INTERPOLATION = 1  # FluidSynth's FLUID_INTERP_LINEAR

_lib = None


def _fluidsynth():
    global _lib
    if _lib is None:
        _lib = ctypes.CDLL('libfluidsynth.so.3')
        for name in ('new_fluid_settings', 'new_fluid_synth', 'new_fluid_player'):
            getattr(_lib, name).restype = ctypes.c_void_p
        _lib.new_fluid_synth.argtypes = [ctypes.c_void_p]
        _lib.new_fluid_player.argtypes = [ctypes.c_void_p]
        _lib.fluid_settings_setnum.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_double]
        _lib.fluid_settings_setint.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        _lib.fluid_synth_sfload.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        _lib.fluid_player_add_mem.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t]
        _lib.fluid_player_play.argtypes = [ctypes.c_void_p]
        _lib.fluid_synth_write_s16.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_void_p,
                                               ctypes.c_int, ctypes.c_int, ctypes.c_void_p,
                                               ctypes.c_int, ctypes.c_int]
        _lib.fluid_synth_get_active_voice_count.argtypes = [ctypes.c_void_p]
        _lib.fluid_synth_set_interp_method.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        for name in ('delete_fluid_player', 'delete_fluid_synth', 'delete_fluid_settings'):
            getattr(_lib, name).argtypes = [ctypes.c_void_p]
    return _lib


def alone(song, channel):
    """A copy of the song in which only `channel` plays notes; set-up and timing stay."""
    copy = mido.MidiFile(type=song.type, ticks_per_beat=song.ticks_per_beat)
    for track in song.tracks:
        kept, carried = mido.MidiTrack(), 0
        for msg in track:
            if msg.type in ('note_on', 'note_off') and msg.channel != channel:
                carried += msg.time
                continue
            kept.append(msg.copy(time=msg.time + carried))
            carried = 0
        copy.tracks.append(kept)
    return copy


def render(song, soundfont, frames, live=False):
    """(frames x 2 floats, voice count in every block) of the song as the build renders it, or with
    live as the game's live player synthesizes it: FluidSynth's own gain, no reverb or chorus, 64
    voices, linear interpolation."""
    lib = _fluidsynth()
    data = io.BytesIO()
    song.save(file=data)
    midi = data.getvalue()
    settings = lib.new_fluid_settings()
    lib.fluid_settings_setnum(settings, b'synth.sample-rate', RATE)
    if live:
        lib.fluid_settings_setint(settings, b'synth.polyphony', 64)
    else:
        lib.fluid_settings_setnum(settings, b'synth.gain', GAIN)
    lib.fluid_settings_setint(settings, b'synth.reverb.active', 0 if live else 1)
    lib.fluid_settings_setint(settings, b'synth.chorus.active', 0 if live else 1)
    synth = lib.new_fluid_synth(settings)
    if live:
        lib.fluid_synth_set_interp_method(synth, -1, LINEAR_INTERPOLATION)
    player = lib.new_fluid_player(synth)
    out = np.zeros((frames + BLOCK) * CHANNELS, dtype=np.int16)
    voices = []
    try:
        if lib.fluid_synth_sfload(synth, soundfont.encode(), 1) < 0:
            raise RuntimeError(f'FluidSynth cannot load {soundfont}')
        lib.fluid_player_add_mem(player, midi, len(midi))
        lib.fluid_player_play(player)
        base = out.ctypes.data
        for start in range(0, frames, BLOCK):
            at = base + start * CHANNELS * 2
            lib.fluid_synth_write_s16(synth, BLOCK, at, 0, 2, at, 1, 2)
            voices.append(lib.fluid_synth_get_active_voice_count(synth))
    finally:
        lib.delete_fluid_player(player)
        lib.delete_fluid_synth(synth)
        lib.delete_fluid_settings(settings)
    return out[:frames * CHANNELS].reshape(-1, CHANNELS).astype(float) / 32768, np.array(voices)


def parts(midi_path, soundfont, frames):
    """{part name: (its rendering alone, its voice counts)} for every part that plays notes."""
    song = mido.MidiFile(midi_path)
    found = {}
    for track in song.tracks:
        channels = {m.channel for m in track if m.type == 'note_on'}
        if channels:
            found[track.name] = render(alone(song, channels.pop()), soundfont, frames)
    return found
