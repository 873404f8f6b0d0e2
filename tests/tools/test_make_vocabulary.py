"""Tests of the vocabulary generator on small fixtures (no word-list package needed)."""

import io
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout
from pathlib import Path

HERE = Path(__file__).resolve().parent
FIXTURES = HERE / "fixtures"
sys.path.insert(0, str(HERE.parents[1] / "tools" / "wordlists"))

import chance  # noqa: E402
import german  # noqa: E402
import hunspell  # noqa: E402
import judged_sample  # noqa: E402
import make_vocabulary as mv  # noqa: E402
import name_sources  # noqa: E402
from review import Review, read_review  # noqa: E402
from stoplist import read_stoplist  # noqa: E402
from vocabulary_file import ENGLISH_TILES, GERMAN_TILES, normalise, vocabulary_bytes  # noqa: E402

GERMAN_SOURCES = [
    "german", "--wordlist", str(FIXTURES / "ngerman.txt"),
    "--hunspell-dic", str(FIXTURES / "de_DE.dic"), "--hunspell-aff", str(FIXTURES / "de_DE.aff"),
    "--iso-codes", str(FIXTURES / "iso-codes"), "--locale-dir", str(FIXTURES / "no-locales"),
    "--cldr", str(FIXTURES / "no-cldr.xml"), "--thesaurus", str(FIXTURES / "no-thesaurus.txt"),
    "--zoneinfo", str(FIXTURES / "no-zoneinfo"), "--faker-names", str(FIXTURES / "names.json"),
    "--noun-lexicon", str(FIXTURES / "words.json"),
    "--scowl-dir", str(FIXTURES / "scowl"), "--review", str(FIXTURES / "review-de.txt"),
]
ENGLISH_SOURCES = [
    "english", "--scowl-dir", str(FIXTURES / "scowl"), "--review", str(FIXTURES / "review-en.txt"),
]


def run_tool(*args):
    """Runs the generator's command line into a temporary file; returns the bytes."""
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp) / "out.ix"
        with redirect_stdout(io.StringIO()):
            mv.main([*args, "--stoplist", str(FIXTURES / "stoplist.txt"), "--out", str(out)])
        return out.read_bytes()


def words_of(image):
    return set(image.decode("cp1252").split("\r\n")) - {""}


def lines_of(*words):
    return "".join(w + "\r\n" for w in words).encode("cp1252")


def write_file(folder, name, text):
    path = Path(folder) / name
    path.write_text(text, encoding="utf-8")
    return path


class NormaliseTest(unittest.TestCase):
    CASES = [
        # (raw, tiles, expected)
        ("Straße", GERMAN_TILES, "STRASSE"),
        ("Äpfel", GERMAN_TILES, "ÄPFEL"),
        ("übel", GERMAN_TILES, "ÜBEL"),
        ("Café", GERMAN_TILES, "CAFE"),
        ("naïve", ENGLISH_TILES, "NAIVE"),
        ("Ärger", ENGLISH_TILES, "ARGER"),
        ("  haus \n", GERMAN_TILES, "HAUS"),
        ("E-Mail", GERMAN_TILES, None),
        ("don't", ENGLISH_TILES, None),
        ("bzw.", GERMAN_TILES, None),
        ("3D", ENGLISH_TILES, None),
        ("Œuvre", ENGLISH_TILES, None),
    ]

    def test_table(self):
        for raw, tiles, expected in self.CASES:
            with self.subTest(raw=raw):
                self.assertEqual(normalise(raw, tiles), expected)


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
        self.assertEqual(vocabulary_bytes(["ÄRGER", "ÖDE", "ÜBT"]), b"\xc4RGER\r\n\xd6DE\r\n\xdcBT\r\n")
        self.assertEqual(vocabulary_bytes([]), b"")


class StoplistTest(unittest.TestCase):
    STOPLIST = ("# comment\n"
                "SHAG SHAGS SHAGGED SHAGGING\n"
                "+SHAGGY  hairy, a word of its own\n"
                "NIGGER NIGGERS\n"
                "CUM CUMS  # short: its lookalikes are not looked for\n"
                "HUREN HURT HURTE GEHURT\n")

    def stoplist(self):
        with tempfile.TemporaryDirectory() as tmp:
            return read_stoplist(write_file(tmp, "stop.txt", self.STOPLIST))

    def test_every_named_form_goes_and_no_word_that_only_contains_one(self):
        stopped = self.stoplist()
        cases = {
            "SHAG": True, "SHAGGED": True, "SHAGGING": True, "NIGGERS": True, "HURT": True,
            "GEHURT": True, "CUM": True,
            # innocent words around a stopped one
            "SHAGGY": False, "SNIGGER": False, "NIGGARDLY": False, "CUMIN": False,
            "CUCUMBER": False, "HURTIG": False, "HURRA": False, "COMMENT": False,
        }
        for word, expected in cases.items():
            with self.subTest(word=word):
                self.assertEqual(stopped(word), expected)

    def test_unnamed_forms_are_found_unless_marked_innocent(self):
        words = ["SHAGGER", "SHAGGY", "NIGGERED", "HURTEN", "CUMMING", "SNIGGER", "SHAG"]
        self.assertEqual(self.stoplist().lookalikes(words),
                         {"SHAGGER": "SHAG", "NIGGERED": "NIGGER", "HURTEN": "HURT"})

    def test_a_word_both_stopped_and_innocent_or_not_in_tile_letters_is_refused(self):
        for text in ("SHAG\n+SHAG\n", "SHAG-PILE\n"):
            with self.subTest(text=text), tempfile.TemporaryDirectory() as tmp:
                with self.assertRaises(ValueError):
                    read_stoplist(write_file(tmp, "stop.txt", text))


class ReviewTest(unittest.TestCase):
    def test_decisions_with_reasons(self):
        text = "# c\nabo keep short word\nBONN drop  city # x\nGESCHLAFEN undeclined no object\n"
        with tempfile.TemporaryDirectory() as tmp:
            review = read_review(write_file(tmp, "r.txt", text))
        self.assertEqual((review.keep, review.drop, review.undeclined),
                         ({"ABO"}, {"BONN"}, {"GESCHLAFEN"}))

    def test_malformed_or_twice_decided_lines_are_refused(self):
        for text in ("ABO keep\n", "ABO take short word\n", "ABO keep a\nABO drop b\n"):
            with self.subTest(text=text), tempfile.TemporaryDirectory() as tmp:
                with self.assertRaises(ValueError):
                    read_review(write_file(tmp, "r.txt", text))


class HunspellTest(unittest.TestCase):
    def test_suffix_forms_follow_strip_and_condition(self):
        suffixes = hunspell.parse_suffixes(FIXTURES / "de_DE.aff")
        self.assertEqual({f for f, _ in hunspell.forms("Haus", "Tp", suffixes)},
                         {"Haus", "Hauses", "Häuser", "Häusern"})
        self.assertEqual({f for f, _ in hunspell.forms("zäh", "C", suffixes)},
                         {"zäh", "zähere", "zähst"})
        self.assertEqual({f for f, _ in hunspell.forms("fix", "C", suffixes)},
                         {"fix", "fixere", "fixest", "fixeste"})


class GermanTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.words = words_of(run_tool(*GERMAN_SOURCES))

    # (word, in the vocabulary, why)
    CASES = [
        ("HAUS", True, "ordinary noun"),
        ("HÄUSER", True, "plural"),
        ("SAUGEN", True, "a verb beside a name-like entry"),
        ("BZW", False, "abbreviation"),
        ("ADAC", False, "acronym"),
        ("CM", False, "unit"),
        ("KATHRIN", False, "name: only the genitive s"),
        ("KATHRINS", False, "its genitive"),
        ("BRAHMS", False, "name: no flags"),
        ("BAYERN", False, "region in iso-codes"),
        ("BAYERNS", False, "its genitive"),
        ("NORDBAYERN", False, "a direction before a name"),
        ("KÖLN", False, "place with inhabitants (Kölner)"),
        ("KÖLNS", False, "its genitive"),
        ("KÖLNER", True, "the inhabitants"),
        ("DESIGN", True, "designen is a verb: Designer are no inhabitants"),
        ("POLEN", True, "plural of Pol, though also a country"),
        ("POLENS", False, "genitive of the country"),
        ("ZÄHST", False, "bare superlative stem"),
        ("DREISTEST", False, "bare superlative stem"),
        ("DREIST", True, "a word of its own that ends like one"),
        ("ZÄHERE", True, "comparative"),
        ("ABO", True, "kept by the review though it looks like a name"),
        ("ABOS", True, "a short form, decided on its own line"),
        ("PORTO", True, "kept by the review though SCOWL lists it as a name"),
        ("BONN", False, "dropped by the review"),
        ("BONNS", False, "with the forms of its entry"),
        ("UFO", True, "added by the review"),
        ("ZAUN", False, "stop list, though the review keeps it"),
        ("MAILAND", False, "a town in a name list that no entry makes"),
        ("MAILANDS", False, "its genitive"),
        ("ESSEN", True, "a surname, but the noun lexicon knows it"),
        ("ESSENS", True, "its genitive, an ordinary form"),
        ("GABRIELE", False, "a name no list knows, dropped by the review"),
        ("GABRIELES", False, "its genitive goes with it"),
        ("GESCHLAFEN", True, "the participle of a verb that takes no object"),
        ("GESCHLAFENE", False, "declined, which that participle never is"),
        ("GESCHLAFENES", False, "every ending"),
        ("ABZUHOLEND", False, "a gerundive without an ending"),
        ("ABZUHOLENDE", True, "the gerundive as it is used"),
    ]

    def test_words_in_and_out(self):
        for word, expected, why in self.CASES:
            with self.subTest(word=word, why=why):
                self.assertEqual(word in self.words, expected)


class EnglishTest(unittest.TestCase):
    def test_fixture_end_to_end(self):
        got = run_tool(*ENGLISH_SOURCES)
        # Both spellings; words of five letters and more from sizes up to 60
        # (quixotic, size 70, stays out); words of three and four letters only
        # as the review decides, from every size (emu is size 70); the name
        # lists are not read; capitalised entries, possessives and hyphenated
        # words are skipped; the review drops hes and adds app.
        self.assertEqual(got, lines_of("COLOUR", "ZINNIA", "ZYGOTE", "COLOR", "GECKO", "NAIVE",
                                       "CAFE", "GREY", "APP", "CAT", "DOG", "EMU", "FIG", "OAT",
                                       "THE"))


class ShortWordTest(unittest.TestCase):
    def test_a_candidate_without_a_decision_stops_the_tool_and_is_listed(self):
        with tempfile.TemporaryDirectory() as tmp:
            review = write_file(tmp, "review.txt",
                                (FIXTURES / "review-en.txt").read_text(encoding="utf-8")
                                .replace("EMU     keep  animal, only in size 70\n", ""))
            undecided = Path(tmp) / "undecided.txt"
            out = Path(tmp) / "out.ix"
            with redirect_stdout(io.StringIO()), redirect_stderr(io.StringIO()) as err:
                with self.assertRaises(SystemExit):
                    mv.main(["english", "--scowl-dir", str(FIXTURES / "scowl"), "--review", str(review),
                             "--stoplist", str(FIXTURES / "stoplist.txt"),
                             "--undecided", str(undecided), "--out", str(out)])
            self.assertEqual(undecided.read_text(encoding="utf-8"), "EMU\n")
            self.assertIn("EMU", err.getvalue())
            self.assertFalse(out.exists())

    def test_only_kept_short_words_stay(self):
        words, undecided = mv.short_words({"CATS", "DOG", "HOUSE"}, {"CATS", "DOG", "EMU"},
                                          Review(keep={"DOG", "APP"}, drop={"CATS"}))
        self.assertEqual((words, undecided), ({"DOG", "APP", "HOUSE"}, {"EMU"}))


class NameSourcesTest(unittest.TestCase):
    def test_readers_take_the_words_of_each_name(self):
        with tempfile.TemporaryDirectory() as tmp:
            cldr = write_file(tmp, "de.xml", '<territory type="NL">Niederlande</territory>\n'
                                             '<territory type="BA" alt="short">Bosnien-Herzegowina'
                                             '</territory>\n<exemplarCity>Sankt Petersburg'
                                             '</exemplarCity>\n')
            thesaurus = write_file(tmp, "t.txt", "Coke (Eigenname);Cola\nTempo (Markenname);"
                                                 "Papiertaschentuch\nBank;Sitzbank\n")
            self.assertEqual(name_sources.cldr_names(cldr),
                             {"Niederlande", "Bosnien", "Herzegowina", "Sankt", "Petersburg"})
            self.assertEqual(name_sources.thesaurus_names(thesaurus), {"Coke", "Tempo"})
        self.assertEqual(name_sources.faker_names(FIXTURES / "names.json"), {"Anna", "Essen", "Mailand"})
        self.assertEqual(name_sources.noun_lexicon(FIXTURES / "words.json"),
                         {"Essen", "Essens", "Haus", "Hause", "Häuser", "Häusern"})
        self.assertEqual(name_sources.cldr_names(FIXTURES / "missing.xml"), set())

    def test_german_rules_on_list_words(self):
        lines = ["Mailand", "Mailands", "Essen", "Essens", "geschlafen", "geschlafene",
                 "abzuholen", "abzuholend", "zuend"]
        review = Review(drop={"ESSEN"}, undeclined={"GESCHLAFEN"})
        self.assertEqual(german.listed_names(lines, {"Mailand", "Essen"}, {"Essen"}, Review()),
                         {"Mailand", "Mailands"})
        self.assertEqual(german.genitives_of_dropped(lines, set(), review), {"Essens"})
        self.assertEqual(german.undeclined_forms(lines, review), {"geschlafene"})
        self.assertEqual(german.bare_gerundives(lines), {"abzuholend"})


class JudgedSampleTest(unittest.TestCase):
    WORDS = ["HAUS", "BAUM", "ZELT", "MAUS", "AST", "XQZ"]

    def sample_file(self, tmp, words):
        drawn = judged_sample.draw(words, 7)  # all six, in drawn order
        lines = ["# judged", "seed 7"] + [
            f"{w} wrong not a word" if w == "XQZ" else f"{w} ok" for w in drawn]
        return write_file(tmp, "sample.txt", "\n".join(lines) + "\n"), drawn

    def test_shares_while_the_list_draws_the_judged_words_else_a_new_draw(self):
        with tempfile.TemporaryDirectory() as tmp:
            path, drawn = self.sample_file(tmp, self.WORDS)
            with redirect_stdout(io.StringIO()) as out:
                judged_sample.print_judged_sample(path, self.WORDS)
            self.assertIn("6 words): 1 wrong (16.7%), 0 doubtful (0.0%)", out.getvalue())
            redraw = Path(tmp) / "redraw.txt"
            changed = ["ÄRA"] + self.WORDS
            with redirect_stdout(io.StringIO()) as out:
                judged_sample.print_judged_sample(path, changed, redraw)
            self.assertIn("no longer fits", out.getvalue())
            self.assertEqual(redraw.read_text().split(), judged_sample.draw(changed, 7))

    def test_a_doubt_needs_its_reason(self):
        with tempfile.TemporaryDirectory() as tmp:
            with self.assertRaises(ValueError):
                judged_sample.read_sample(write_file(tmp, "s.txt", "seed 1\nHAUS doubtful\n"))


class ChanceTest(unittest.TestCase):
    def test_four_letters_drawn(self):
        odds = {"A": 1, "B": 1}
        self.assertAlmostEqual(chance.drawn_word_chance(["ABBA", "ABB"], odds, 4), 1 / 16)

    def test_letters_in_the_order_drawn(self):
        odds = {"A": 1, "B": 3}
        # P(ABB) = 1*3*3 / 4^3; BAB and BBA do not count.
        self.assertAlmostEqual(chance.three_letter_chance(["ABB", "ABBA"], odds), 9 / 64)

    def test_joker_stands_for_any_letter(self):
        odds = {"A": 1, "B": 1, chance.JOKER: 2}
        # ABB: A or joker, then B or joker twice: 3*3*3 of 4^3.
        self.assertAlmostEqual(chance.three_letter_chance(["ABB"], odds), 27 / 64)
        # BBB as many; the draws starting with the joker (2*3*3) fit both and count once.
        self.assertAlmostEqual(chance.three_letter_chance(["ABB", "BBB"], odds),
                               (27 + 27 - 18) / 64)


if __name__ == "__main__":
    unittest.main()
