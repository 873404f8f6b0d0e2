"""The English vocabulary: SCOWL's "words" lists in British and American spelling.

SCOWL sorts its words by how common they are (size 10: every speaker knows
them; 60: a good dictionary's; 70: a large dictionary's; 80 and up: rare).
Words of three and four letters are where play happens and where a rare word
(aals, ecus, jato) is spelled by chance most often: every one of them up to
size 70 is a candidate, and the review file decides each (short_words in
make_vocabulary.py). Longer words come from all sizes up to 60.
"""

from pathlib import Path

from vocabulary_file import ENGLISH_TILES, normalise

# "english" holds the words all spellings share; the others the words of one
# spelling (british: -ise and -our, british_z: Oxford's -ize and -our) and
# the common variant spellings of either (variant_1: snigger, yoghurt,
# gaoler, despatch).
SPELLINGS = ("english", "american", "british", "british_z", "variant_1", "british_variant_1")
SIZES = (10, 20, 35, 40, 50, 55, 60, 70)
WORD_SIZES = (10, 20, 35, 40, 50, 55, 60)


def list_files(scowl_dir):
    """The SCOWL 'words' files that make the English vocabulary, with their size."""
    for spelling in SPELLINGS:
        for size in SIZES:
            path = Path(scowl_dir) / f"{spelling}-words.{size}"
            if path.exists():
                yield path, size


def read_sized_lines(scowl_dir):
    """(size, line) pairs of every list file."""
    return [(size, line) for path, size in list_files(scowl_dir)
            for line in path.read_text(encoding="utf-8").splitlines()]


def _sized_words(sized_lines):
    """(size, word) of the lower-case entries: capitalised entries (OK, stray
    possessives of names) and possessives are skipped; SCOWL keeps its names
    and abbreviations in other lists, which are not read at all."""
    for size, line in sized_lines:
        raw = line.strip()
        if raw and raw[0].islower() and "'" not in raw:
            word = normalise(raw, ENGLISH_TILES)
            if word:
                yield size, word


def english_words(sized_lines, review):
    """Normalised English words from (size, line) pairs, with the review's decisions."""
    words = {w for size, w in _sized_words(sized_lines) if size in WORD_SIZES}
    return (words - review.drop) | review.keep


def short_candidates(sized_lines, letters):
    """Every word of the given lengths in the sizes read, rare ones included."""
    return {w for _, w in _sized_words(sized_lines) if len(w) in letters}
