# SPDX-License-Identifier: GPL-3.0-or-later
"""Biquad filters run as their impulse response, convolved in the frequency domain: the same result
as running them sample by sample, at numpy's speed, and the same bytes on every run."""

import math

import numpy as np


def highpass(cutoff, rate, q=1 / math.sqrt(2)):
    """A second-order high-pass as (b, a); Butterworth by default."""
    k = math.tan(math.pi * cutoff / rate)
    a0 = 1 + k / q + k * k
    return ([1 / a0, -2 / a0, 1 / a0], [1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])


def impulse_response(biquads, taps):
    """The chain's impulse response, cut after `taps` samples: long enough only where every
    filter has died away by then."""
    size = 4 * taps
    z = np.exp(-1j * np.pi * np.arange(size // 2 + 1) / (size // 2))
    response = np.ones_like(z)
    for b, a in biquads:
        response *= (b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z)
    return np.fft.irfft(response, n=size)[:taps]


def convolved(x, fir):
    """x: frames x channels of floats, run through the FIR from silence. Overlap-add in chunks."""
    size = 1 << 16
    step = size - len(fir)
    response = np.fft.rfft(fir, n=size)[:, None]
    out = np.zeros((len(x) + size, x.shape[1]))
    for start in range(0, len(x), step):
        piece = np.fft.irfft(np.fft.rfft(x[start:start + step], n=size, axis=0) * response, n=size, axis=0)
        out[start:start + size] += piece
    return out[:len(x)]
