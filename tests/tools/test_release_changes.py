"""Tests of the release change files the vocabulary generator maintains."""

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
import release_changes as rc  # noqa: E402
from vocabulary_file import vocabulary_bytes  # noqa: E402

HEADER = (b"# Words the shipped vocabulary gained (+) and lost (-) in each release, oldest first.\r\n"
          b"# At start-up the game applies the releases the player's copy has not taken in yet.\r\n")


class ChangeFileTest(unittest.TestCase):
    def test_format_windows_1252_crlf_additions_then_removals_in_file_order(self):
        release = rc.Release("1.1", ["ZYGOTE", "ÄRA"], ["HAUS"])
        self.assertEqual(rc.changes_bytes([release]),
                         HEADER + b"[1.1]\r\n+ZYGOTE\r\n+\xc4RA\r\n-HAUS\r\n")

    def test_read_back(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "x.changes"
            path.write_bytes(HEADER + b"[1.1]\r\n+AB\xc4\r\n-ABC\r\n# note\r\n[1.2]\r\n-XYZ\r\n")
            releases = rc.read_changes(path)
        self.assertEqual([(r.version, r.added, r.removed) for r in releases],
                         [("1.1", ["ABÄ"], ["ABC"]), ("1.2", [], ["XYZ"])])

    def test_section_of_this_version_is_undone_to_find_the_previous_list(self):
        releases = [rc.Release("1.1", ["NEW"], ["OLD"])]
        self.assertEqual(rc.previous_release_words(["NEW", "KEPT"], releases, "1.1"), ["KEPT", "OLD"])
        self.assertEqual(rc.previous_release_words(["NEW", "KEPT"], releases, "1.2"), ["NEW", "KEPT"])

    def test_section_replaced_in_place_appended_or_left_out_when_empty(self):
        old = [rc.Release("1.1", ["A"]), rc.Release("1.2", ["B"])]
        replaced = rc.with_release(old, "1.1", ["ABC"], ["ABC", "XYZ"])
        self.assertEqual([(r.version, r.added) for r in replaced], [("1.1", ["XYZ"]), ("1.2", ["B"])])
        appended = rc.with_release(old, "1.3", ["ABC"], [])
        self.assertEqual([(r.version, r.removed) for r in appended][-1], ("1.3", ["ABC"]))
        self.assertEqual([r.version for r in rc.with_release(old, "1.3", ["A"], ["A"])], ["1.1", "1.2"])

    def test_each_release_list_is_the_newer_one_with_its_section_undone(self):
        releases = [rc.Release("1.1", ["NEW"], ["OLD"]), rc.Release("1.2", ["NEWER"], ["NEW"])]
        self.assertEqual(rc.release_lists(["NEWER", "KEPT"], releases),
                         [("1.2", {"NEWER", "KEPT"}), ("1.1", {"NEW", "KEPT"}),
                          ("before 1.1", {"OLD", "KEPT"})])
        self.assertEqual(rc.release_lists(["KEPT"], []), [("before", {"KEPT"})])

    def test_version_from_cmake_lists(self):
        with tempfile.TemporaryDirectory() as tmp:
            path = Path(tmp) / "CMakeLists.txt"
            path.write_text("cmake_minimum_required(VERSION 3.25)\nproject(Kavrel VERSION 1.1 LANGUAGES CXX)\n")
            self.assertEqual(rc.project_version(path), "1.1")


class RegenerationTest(unittest.TestCase):
    """The generator run twice within a release writes the same files."""

    def run_english(self, folder):
        with redirect_stdout(io.StringIO()):
            mv.main(["english", "--scowl-dir", str(FIXTURES / "scowl"),
                     "--review", str(FIXTURES / "review-en.txt"),
                     "--stoplist", str(FIXTURES / "stoplist.txt"),
                     "--changes", str(folder / "English.changes"),
                     "--cmake-lists", str(folder / "CMakeLists.txt"),
                     "--out", str(folder / "English.ix")])
        return (folder / "English.ix").read_bytes(), (folder / "English.changes").read_bytes()

    def test_twice_gives_the_same_files_and_the_section_of_the_release(self):
        with tempfile.TemporaryDirectory() as tmp:
            folder = Path(tmp)
            (folder / "CMakeLists.txt").write_text("project(Kavrel VERSION 1.1 LANGUAGES CXX)\n")
            (folder / "English.ix").write_bytes(vocabulary_bytes(["HOUSE", "CAT", "HES"]))
            (folder / "English.changes").write_bytes(HEADER + b"[1.0]\r\n+HOUSE\r\n")
            first = self.run_english(folder)
            self.assertEqual(self.run_english(folder), first)
        releases = rc.read_changes_from_bytes(first[1])
        self.assertEqual([r.version for r in releases], ["1.0", "1.1"])
        self.assertEqual(releases[1].removed, ["HOUSE", "HES"])
        self.assertIn("COLOUR", releases[1].added)
        self.assertNotIn("CAT", releases[1].added)


if __name__ == "__main__":
    unittest.main()
