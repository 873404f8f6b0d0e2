"""The English vocabulary: SCOWL's "words" lists in British and American spelling.

SCOWL sorts its words by how common they are (size 10: every speaker knows
them; 60: a good dictionary's; 70 and up: rare). Words of up to five letters
are taken only from the common sizes: the larger ones are full of rare short
words (aals, ecus, jato) that a random row of the board spells far too often
and that a player would not accept. Longer words come from all sizes up to 60.
"""

from pathlib import Path

from vocabulary_file import ENGLISH_TILES, normalise

# "english" holds the words all spellings share; the others the words of one
# spelling (british: -ise and -our, british_z: Oxford's -ize and -our).
SPELLINGS = ("english", "american", "british", "british_z")
SIZES = (10, 20, 35, 40, 50, 55, 60)
COMMON_SIZES = (10, 20, 35, 40)
SHORT_WORD_LETTERS = 5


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


def english_words(sized_lines, review):
    """Normalised English words from (size, line) pairs, with the review's decisions.

    Capitalised entries (OK, stray possessives of names) and possessives are
    skipped: SCOWL keeps its names and abbreviations in other lists, which are
    not read at all.
    """
    words = set()
    for size, line in sized_lines:
        raw = line.strip()
        if not raw or not raw[0].islower() or "'" in raw:
            continue
        word = normalise(raw, ENGLISH_TILES)
        if word and (len(word) > SHORT_WORD_LETTERS or size in COMMON_SIZES):
            words.add(word)
    return (words - review.drop) | review.keep
