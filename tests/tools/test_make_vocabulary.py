"""Tests of the vocabulary generator on small fixtures (no word-list package needed)."""

import io
import sys
import tempfile
import unittest
from contextlib import redirect_stdout
from pathlib import Path

HERE = Path(__file__).resolve().parent
FIXTURES = HERE / "fixtures"
sys.path.insert(0, str(HERE.parents[1] / "tools" / "wordlists"))

import make_vocabulary as mv  # noqa: E402


def run_tool(*args):
    """Runs the generator's command line into a temporary file; returns the bytes."""
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp) / "out.ix"
        with redirect_stdout(io.StringIO()):
            mv.main([*args, "--stoplist", str(FIXTURES / "stoplist.txt"), "--out", str(out)])
        return out.read_bytes()


def lines_of(*words):
    return "".join(w + "\r\n" for w in words).encode("cp1252")


class NormaliseTest(unittest.TestCase):
    CASES = [
        # (raw, tiles, expected)
        ("Straße", mv.GERMAN_TILES, "STRASSE"),
        ("Äpfel", mv.GERMAN_TILES, "ÄPFEL"),
        ("übel", mv.GERMAN_TILES, "ÜBEL"),
        ("Café", mv.GERMAN_TILES, "CAFE"),
        ("naïve", mv.ENGLISH_TILES, "NAIVE"),
        ("Ärger", mv.ENGLISH_TILES, "ARGER"),
        ("  haus \n", mv.GERMAN_TILES, "HAUS"),
        ("E-Mail", mv.GERMAN_TILES, None),
        ("don't", mv.ENGLISH_TILES, None),
        ("bzw.", mv.GERMAN_TILES, None),
        ("3D", mv.ENGLISH_TILES, None),
        ("Œuvre", mv.ENGLISH_TILES, None),
    ]

    def test_table(self):
        for raw, tiles, expected in self.CASES:
            with self.subTest(raw=raw):
                self.assertEqual(mv.normalise(raw, tiles), expected)


class OrderAndOutputTest(unittest.TestCase):
    def test_longest_first_then_character_codes_with_umlauts_after_z(self):
        words = ["ZAR", "ÄRA", "ABC", "HAUS", "ÖDE", "ÜBEL", "ABER", "ZOO", "ZYGOTE"]
        self.assertEqual(
            mv.finish(words, lambda w: False),
            ["ZYGOTE", "ABER", "HAUS", "ÜBEL", "ABC", "ZAR", "ZOO", "ÄRA", "ÖDE"],
        )

    def test_drops_duplicates_and_lengths_outside_the_board(self):
        words = ["AB", "ABC", "ABC", "A" * 13, "A" * 14]
        self.assertEqual(mv.finish(words, lambda w: False), ["A" * 13, "ABC"])

    def test_file_image_is_windows_1252_with_cr_lf(self):
        self.assertEqual(mv.vocabulary_bytes(["ÄRGER", "ÖDE", "ÜBT"]),
                         b"\xc4RGER\r\n\xd6DE\r\n\xdcBT\r\n")
        self.assertEqual(mv.vocabulary_bytes([]), b"")


class StoplistTest(unittest.TestCase):
    def test_entry_kinds(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "stop.txt"
            path.write_text("# comment\nexact\nPRE*\n*POST\n*MID*  # note\n\n", encoding="utf-8")
            stopped = mv.read_stoplist(path)
        cases = {
            "EXACT": True, "EXACTLY": False, "INEXACT": False,
            "PREFIX": True, "PRE": True, "APRE": False,
            "SIGNPOST": True, "POSTAL": False,
            "AMIDST": True, "MID": True, "MIXED": False,
            "COMMENT": False,
        }
        for word, expected in cases.items():
            with self.subTest(word=word):
                self.assertEqual(stopped(word), expected)


class GermanTest(unittest.TestCase):
    def test_fixture_end_to_end(self):
        got = run_tool("german", "--wordlist", str(FIXTURES / "ngerman.txt"),
                       "--hunspell-dic", str(FIXTURES / "de_DE.dic"))
        self.assertEqual(got, lines_of(
            "STRASSE",
            "HAUSES", "HÄUSER", "MORGEN", "SAUGEN",
            "ABEND", "ÄPFEL", "ÄRGER",
            "CAFE", "HAUS", "LÄRM",
        ))

    def test_exclusions_from_affix_flags(self):
        entries = list(mv.parse_hunspell_dic(FIXTURES / "de_DE.dic"))
        excluded = mv.german_exclusions(entries)
        for form in ("bzw", "usw", "ADAC", "cm", "Kathrin", "Kathrins", "Brahms", "Saugen"):
            with self.subTest(form=form):
                self.assertIn(form, excluded)
        # A stem that also stands in an ordinary entry is no name.
        for form in ("Morgen", "Haus", "saugen", "Zaun"):
            with self.subTest(form=form):
                self.assertNotIn(form, excluded)


class EnglishTest(unittest.TestCase):
    def test_fixture_end_to_end(self):
        got = run_tool("english", "--scowl-dir", str(FIXTURES / "scowl"))
        # fig is a three-letter word of size 40; size 70 and the name lists are not read;
        # capitalised entries, possessives and hyphenated words are skipped.
        self.assertEqual(got, lines_of("ZYGOTE", "COLOR", "NAIVE", "CAFE", "CAT", "DOG", "THE"))


class ChanceTest(unittest.TestCase):
    def test_three_letter_chance(self):
        odds = {"A": 1, "B": 3}
        # P(ABB) = 1*3*3 / 4^3
        self.assertAlmostEqual(mv.three_letter_chance(["ABB", "ABBA"], odds), 9 / 64)
        # In some order: ABB, BAB, BBA each 9/64.
        self.assertAlmostEqual(mv.three_letter_chance(["ABB"], odds, any_order=True), 27 / 64)


if __name__ == "__main__":
    unittest.main()
