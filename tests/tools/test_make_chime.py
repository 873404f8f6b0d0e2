"""Tests of the chime generator: a short, unclipped, click-free 16-bit mono WAV."""

import math
import sys
import tempfile
import unittest
import wave
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tools" / "sound"))

import make_chime  # noqa: E402


def strength(samples, rate, freq):
    """Amplitude of one frequency in the samples (a single DFT bin)."""
    re = sum(v * math.cos(2 * math.pi * freq * i / rate) for i, v in enumerate(samples))
    im = sum(v * math.sin(2 * math.pi * freq * i / rate) for i, v in enumerate(samples))
    return 2 * math.hypot(re, im) / len(samples)


class ChimeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.samples = make_chime.chime_samples()

    def test_shorter_than_a_second_and_unclipped(self):
        self.assertLess(len(self.samples), make_chime.RATE)
        self.assertAlmostEqual(max(abs(v) for v in self.samples), make_chime.PEAK)

    def test_starts_and_ends_on_silence(self):
        self.assertEqual(self.samples[0], 0.0)
        self.assertLess(abs(self.samples[-1]), 0.002)

    def test_first_strike_is_the_low_note_then_both_sound(self):
        rate = make_chime.RATE
        low, high = (freq for _, freq in make_chime.STRIKES)
        before = self.samples[: int(0.1 * rate)]
        after = self.samples[int(0.12 * rate) : int(0.22 * rate)]
        self.assertGreater(strength(before, rate, low), 10 * strength(before, rate, high))
        self.assertGreater(strength(after, rate, high), strength(after, rate, low) / 4)

    def test_wav_format(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "welldone.wav"
            make_chime.main(["--out", str(path)])
            with wave.open(str(path)) as wav:
                self.assertEqual(
                    (wav.getnchannels(), wav.getsampwidth(), wav.getframerate(), wav.getcomptype()),
                    (1, 2, make_chime.RATE, "NONE"),
                )
                self.assertEqual(wav.getnframes(), len(self.samples))


if __name__ == "__main__":
    unittest.main()
