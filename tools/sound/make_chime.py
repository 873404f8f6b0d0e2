#!/usr/bin/env python3
"""Writes "welldone.wav", the chime Kavrel plays when a word is found.

Two bell-like strikes a major third apart (C6, then E6), each of three sine
partials that die away exponentially. 16-bit PCM, mono, 44100 Hz, 0.8 s.
The output depends on nothing but this file, so it is the same on every run.
"""

import argparse
import math
import struct
import wave

RATE = 44100
LENGTH_S = 0.8
PEAK = 0.7  # of full scale: loud enough, with room so that no sample clips

# (start in seconds, fundamental in Hz)
STRIKES = ((0.0, 1046.50), (0.11, 1318.51))
# (multiple of the fundamental, amplitude, decay time constant in seconds):
# the upper partials fade faster, as on a struck bell or glass.
PARTIALS = ((1.0, 1.0, 0.28), (2.0, 0.35, 0.12), (3.0, 0.12, 0.06))
ATTACK_S = 0.004  # a hard zero-to-full step would click
FADE_S = 0.03  # end on silence, not mid-wave


def envelope(t, length):
    attack = min(1.0, t / ATTACK_S)
    fade = min(1.0, (length - t) / FADE_S)
    return attack * max(0.0, fade)


def chime_samples(rate=RATE, length=LENGTH_S):
    """The chime as floats in -1..1, already scaled to PEAK."""
    count = int(rate * length)
    raw = []
    for i in range(count):
        t = i / rate
        value = 0.0
        for start, freq in STRIKES:
            local = t - start
            if local < 0:
                continue
            strike = sum(
                amp * math.exp(-local / tau) * math.sin(2 * math.pi * freq * mult * local)
                for mult, amp, tau in PARTIALS
            )
            value += strike * envelope(local, length - start)
        raw.append(value)
    top = max(abs(v) for v in raw)
    return [PEAK * v / top for v in raw]


def write_wav(path, samples, rate=RATE):
    frames = b"".join(struct.pack("<h", round(v * 32767)) for v in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="the WAV file to write")
    args = parser.parse_args(argv)
    write_wav(args.out, chime_samples())


if __name__ == "__main__":
    main()
