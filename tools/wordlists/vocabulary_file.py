"""The vocabulary files as the game reads them, and the tile form of a word.

Windows-1252, CR LF, one word per line, only tile letters, 3 to 13 letters,
longest words first and ascending character codes within one length, so that
a long word on a line wins over a short one inside it.
"""

import unicodedata
from pathlib import Path

MIN_LETTERS = 3
MAX_LETTERS = 13  # a board line has 13 cells

GERMAN_TILES = frozenset("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ")
ENGLISH_TILES = frozenset("ABCDEFGHIJKLMNOPQRSTUVWXYZ")


def normalise(word, tiles):
    """Returns the word in tile letters, or None when it has no such form.

    Capitals as the tiles carry them; ß becomes SS, since there is no ß tile
    (str.upper does this). An accent that no tile carries is dropped (CAFÉ
    becomes CAFE, and in English NAÏVE becomes NAIVE). Words with hyphens,
    apostrophes, dots or digits have no tile form.
    """
    out = []
    for ch in word.strip().upper():
        if ch not in tiles:
            ch = unicodedata.normalize("NFD", ch)[0]
            if ch not in tiles:
                return None
        out.append(ch)
    return "".join(out)


def fits_board(word):
    return MIN_LETTERS <= len(word) <= MAX_LETTERS


def game_order_key(word):
    """Longest first; within a length ascending Windows-1252 codes (Ä Ö Ü after Z)."""
    return (-len(word), word.encode("cp1252"))


def in_game_order(words):
    return sorted(set(words), key=game_order_key)


def vocabulary_bytes(words):
    """The file image: one word per line, CR LF, Windows-1252."""
    return b"".join(w.encode("cp1252") + b"\r\n" for w in words)


def read_vocabulary(path):
    """The words of a vocabulary file in file order; none when there is no file."""
    path = Path(path)
    if not path.exists():
        return []
    return [w for w in path.read_bytes().decode("cp1252").split("\r\n") if w]
