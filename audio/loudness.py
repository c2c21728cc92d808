# SPDX-License-Identifier: GPL-3.0-or-later
"""Loudness as ITU-R BS.1770 measures it: K-weighting, mean square in 400 ms blocks, gating."""

import math
import wave

import numpy as np

from filters import convolved, impulse_response

BLOCK, HOP = 0.400, 0.100  # momentary blocks, overlapping by three quarters
ABSOLUTE_GATE, RELATIVE_GATE = -70.0, -10.0


def _shelf_and_highpass(rate):
    """The two biquads of the K-weighting as (b, a), with the coefficients derived for any rate."""
    k = math.tan(math.pi * 1681.974450955533 / rate)
    q = 0.7071752369554196
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0],
             [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    k = math.tan(math.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    highpass = ([1.0, -2.0, 1.0], [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return shelf, highpass


def k_weighted(x, rate):
    """x: frames x channels of floats at full scale 1.0. The impulse response is long enough for
    both filters to have died away (the 38 Hz high-pass is the slower, down by far more than
    16 bits after 100 ms)."""
    return convolved(x, impulse_response(_shelf_and_highpass(rate), 8192))


def block_powers(x, rate):
    """The channels' summed mean square in every 400 ms block, one block every 100 ms."""
    y = k_weighted(x, rate)
    energy = np.concatenate(([0.0], np.cumsum(np.sum(y * y, axis=1))))
    block, hop = round(BLOCK * rate), round(HOP * rate)
    starts = np.arange(0, max(1, len(x) - block + 1), hop)
    ends = np.minimum(starts + block, len(x))
    return (energy[ends] - energy[starts]) / block


def lufs(power):
    return -0.691 + 10 * np.log10(np.maximum(power, 1e-20))


def integrated(powers):
    audible = powers[lufs(powers) > ABSOLUTE_GATE]
    if len(audible) == 0:
        return -math.inf
    gate = lufs(np.mean(audible)) + RELATIVE_GATE
    return float(lufs(np.mean(audible[lufs(audible) > gate])))


def true_peak(x):
    """The peak between the samples too, by fourfold oversampling. Only the stretches whose samples
    come within 6 dB of the highest are oversampled: a peak between samples rises above its
    neighbours by far less than that in music."""
    chunk, edge = 1 << 13, 64
    sample_peak = float(np.max(np.abs(x)))
    peak = sample_peak
    for start in range(0, len(x), chunk):
        piece = x[max(0, start - edge):start + chunk + edge]
        if np.max(np.abs(piece)) < sample_peak / 2:
            continue
        n = len(piece)
        spectrum = np.fft.rfft(piece, axis=0)
        padded = np.zeros((4 * n // 2 + 1, x.shape[1]), dtype=complex)
        padded[:len(spectrum)] = spectrum
        peak = max(peak, float(np.max(np.abs(np.fft.irfft(padded, n=4 * n, axis=0) * 4))))
    return peak


class Loudness:
    """Integrated and momentary maximum in LUFS, sample and true peak in dBFS."""

    def __init__(self, x, rate):
        powers = block_powers(x, rate)
        self.integrated = integrated(powers)
        self.momentary_max = float(lufs(np.max(powers)))
        self.sample_peak_linear = float(np.max(np.abs(x)))
        self.true_peak_linear = true_peak(x)
        self.sample_peak = 20 * math.log10(max(self.sample_peak_linear, 1e-10))
        self.true_peak = 20 * math.log10(max(self.true_peak_linear, 1e-10))


def read_wav(path, channels=None):
    """A 16-bit WAV file as frames x channels of floats; a mono file spread to `channels` the way
    a stereo device plays it, the same signal on both sides."""
    with wave.open(path) as w:
        if w.getsampwidth() != 2:
            raise ValueError(f'{path}: not 16-bit')
        data = np.frombuffer(w.readframes(w.getnframes()), dtype='<i2').astype(float) / 32768
        x = data.reshape(-1, w.getnchannels())
        rate = w.getframerate()
    if channels and x.shape[1] < channels:
        x = np.repeat(x, channels, axis=1)
    return x, rate
