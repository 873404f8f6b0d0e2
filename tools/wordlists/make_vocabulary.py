#!/usr/bin/env python3
"""Builds Kavrel's vocabulary files "Deutsch.ix" and "English.ix".

German comes from Debian's wngerman list (/usr/share/dict/ngerman), curated
with the affix flags of hunspell-de-de's de_DE.dic; English from Debian's
scowl package (its "words" category only). The output is what the game reads:
Windows-1252, CR LF, one word per line, only tile letters, 3 to 13 letters,
longest words first and ascending character codes within one length, so that
a long word on a line wins over a short one inside it.

Only the Python standard library is used, so the tool runs on a bare Debian.
"""

import argparse
import itertools
import sys
import unicodedata
from pathlib import Path

MIN_LETTERS = 3
MAX_LETTERS = 13  # a board line has 13 cells

GERMAN_TILES = frozenset("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ")
ENGLISH_TILES = frozenset("ABCDEFGHIJKLMNOPQRSTUVWXYZ")

# The draw tables of the game as weights per letter (the joker is left out:
# it erases a tile and never becomes part of a word).
GERMAN_ODDS = {
    "E": 4, "N": 3, "R": 3, "I": 3, "A": 3,
    **{c: 2 for c in "TSLUGHOBMKCD"},
    **{c: 1 for c in "FPZWVÄÜÖYXJQ"},
}
ENGLISH_ODDS = {
    "E": 4, "R": 3, "I": 3, "A": 3, "T": 3,
    **{c: 2 for c in "NOSLCUDPMGHB"},
    **{c: 1 for c in "YFVWKXJZQ"},
}

# SCOWL sizes that count as everyday words. Three-letter words are taken only
# from the smaller sizes: the larger ones are full of rare short words that
# would make chance finds on the board far too frequent.
ENGLISH_SIZES = (10, 20, 35, 40, 50, 55, 60)
ENGLISH_SHORT_SIZES = (10, 20, 35)
ENGLISH_SPELLINGS = ("english", "american")

VOWELS = frozenset("aeiouyäöü")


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


def read_stoplists(paths):
    """One predicate that is true for a word any of the stop lists drops."""
    tests = [read_stoplist(p) for p in paths]
    return lambda w: any(t(w) for t in tests)


def read_stoplist(path):
    """Reads a stop list: one entry per line, '#' starts a comment.

    An entry is a word (drops exactly that word), WORD* (every word that
    starts with it), *WORD (every word that ends with it) or *WORD* (every
    word that contains it). Entries are in tile letters, compared after the
    words are normalised.
    """
    exact, prefixes, suffixes, inner = set(), [], [], []
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        entry = line.split("#", 1)[0].strip().upper()
        if not entry:
            continue
        core = entry.strip("*")
        if entry.startswith("*") and entry.endswith("*"):
            inner.append(core)
        elif entry.endswith("*"):
            prefixes.append(core)
        elif entry.startswith("*"):
            suffixes.append(core)
        else:
            exact.add(core)
    return lambda w: (
        w in exact
        or any(w.startswith(p) for p in prefixes)
        or any(w.endswith(s) for s in suffixes)
        or any(i in w for i in inner)
    )


def finish(words, stopped):
    """Removes stopped words and duplicates and puts the rest in game order."""
    return sorted({w for w in words if fits_board(w) and not stopped(w)}, key=game_order_key)


# ---------------------------------------------------------------- German


def parse_hunspell_dic(path):
    """Yields (stem, flags) from a hunspell .dic file (first line is the count)."""
    with open(path, encoding="utf-8") as dic:
        next(dic, None)
        for line in dic:
            if not line.strip() or line[0] in "\t#":
                continue
            stem, _, flags = line.rstrip("\n").partition("/")
            yield stem.strip(), flags.strip()


def german_exclusions(dic_entries):
    """Word forms of the German list that are abbreviations or names.

    Judged from the hunspell entries of the same dictionary source:
    - an entry written with a final dot is an abbreviation (bzw. usw. vgl.);
    - an entry with a capital after its first letter is an acronym (ADAC, VfB);
    - a small-letter entry without flags and without a vowel is a unit (cm, kg);
    - a capitalised entry whose only flag is the genitive S is a name
      (Kathrin/S, Volvo/S, Habsburg/S), as is one with no flags at all
      (Brahms, Descartes).
    A form that is also the stem of any other entry is kept (Saugen/S is a
    name-like entry, but saugen stays a verb).
    """
    dropped, kept_stems = set(), set()
    for stem, flags in dic_entries:
        if stem.endswith("."):
            dropped.add(stem.rstrip("."))
        elif any(ch.isupper() for ch in stem[1:]):
            dropped.add(stem)
        elif not flags and stem.islower() and not VOWELS & set(stem):
            dropped.add(stem)
        elif stem[:1].isupper() and flags == "S":
            dropped.update((stem, stem + "s"))
        elif stem[:1].isupper() and not flags:
            dropped.add(stem)
        else:
            kept_stems.add(stem)
    return dropped - kept_stems


def german_words(list_lines, dic_entries):
    """Normalised German words from wngerman lines, abbreviations and names removed."""
    excluded = german_exclusions(dic_entries)
    words = set()
    for line in list_lines:
        raw = line.strip()
        if not raw or raw in excluded or any(ch.isupper() for ch in raw[1:]):
            continue
        word = normalise(raw, GERMAN_TILES)
        if word:
            words.add(word)
    return words


# ---------------------------------------------------------------- English


def english_list_files(scowl_dir):
    """The SCOWL 'words' files that make the English vocabulary, with their size."""
    for spelling in ENGLISH_SPELLINGS:
        for size in ENGLISH_SIZES:
            path = Path(scowl_dir) / f"{spelling}-words.{size}"
            if path.exists():
                yield path, size


def english_words(sized_lines):
    """Normalised English words from (size, line) pairs of SCOWL's words category.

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
        if not word:
            continue
        if len(word) == 3 and size not in ENGLISH_SHORT_SIZES:
            continue
        words.add(word)
    return words


# ---------------------------------------------------------------- Output


def vocabulary_bytes(words):
    """The file image: one word per line, CR LF, Windows-1252."""
    return b"".join(w.encode("cp1252") + b"\r\n" for w in words)


def three_letter_chance(words, odds, any_order=False):
    """Chance that three letters drawn with the game's odds spell a word of the list.

    In the drawn order, or with any_order in some order of the three (what a
    player holding three letters can make of them).
    """
    short = {w for w in words if len(w) == 3}
    total = sum(odds.values())
    hits = 0
    for a, b, c in itertools.product(odds, repeat=3):
        spellings = itertools.permutations(a + b + c) if any_order else [(a, b, c)]
        if any("".join(s) in short for s in spellings):
            hits += odds[a] * odds[b] * odds[c]
    return hits / total**3


def report(name, words, odds):
    by_length = {}
    for w in words:
        by_length[len(w)] = by_length.get(len(w), 0) + 1
    lengths = ", ".join(f"{n}:{by_length[n]}" for n in sorted(by_length))
    print(f"{name}: {len(words)} words ({lengths}); three random letters spell a word "
          f"{three_letter_chance(words, odds):.1%} of the time in the order drawn, "
          f"{three_letter_chance(words, odds, any_order=True):.1%} in some order")


def build_german(args):
    dic = list(parse_hunspell_dic(args.hunspell_dic))
    lines = Path(args.wordlist).read_text(encoding="utf-8").splitlines()
    return finish(german_words(lines, dic), read_stoplists(args.stoplist)), GERMAN_ODDS


def build_english(args):
    sized = []
    for path, size in english_list_files(args.scowl_dir):
        sized.extend((size, l) for l in path.read_text(encoding="utf-8").splitlines())
    if not sized:
        sys.exit(f"no SCOWL words files in {args.scowl_dir}")
    return finish(english_words(sized), read_stoplists(args.stoplist)), ENGLISH_ODDS


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = parser.add_subparsers(dest="language", required=True)
    de = sub.add_parser("german", help="build Deutsch.ix")
    de.add_argument("--wordlist", default="/usr/share/dict/ngerman")
    de.add_argument("--hunspell-dic", default="/usr/share/hunspell/de_DE.dic")
    de.set_defaults(build=build_german, name="Deutsch.ix")
    en = sub.add_parser("english", help="build English.ix")
    en.add_argument("--scowl-dir", default="/usr/share/dict/scowl")
    en.set_defaults(build=build_english, name="English.ix")
    for p in (de, en):
        p.add_argument("--stoplist", action="append", required=True,
                       help="a list of words to leave out; may be given more than once")
        p.add_argument("--out", required=True, help="vocabulary file to write")
    args = parser.parse_args(argv)

    words, odds = args.build(args)
    Path(args.out).write_bytes(vocabulary_bytes(words))
    report(args.name, words, odds)


if __name__ == "__main__":
    main()
