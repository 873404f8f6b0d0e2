"""How often three letters drawn at random spell a word, as the game draws them.

A drawn joker stands for any letter here: it erases a tile, so a player holding
it can open the cell a word needs. The three are taken in the order drawn.
"""

import itertools

JOKER = "*"

# The draw tables of the game (src/game/LetterDraw.cpp) as weights per sign:
# the band widths, one for each single value, and the joker's three values.
GERMAN_ODDS = {
    "E": 4, "N": 3, "R": 3, "I": 3, "A": 3,
    **{c: 2 for c in "TSLUGHOBMKCD"},
    **{c: 1 for c in "FPZWVÄÜÖYXJQ"},
    JOKER: 3,
}
ENGLISH_ODDS = {
    "E": 4, "R": 3, "I": 3, "A": 3, "T": 3,
    **{c: 2 for c in "NOSLCUDPMGHB"},
    **{c: 1 for c in "YFVWKXJZQ"},
    JOKER: 3,
}


def three_letter_chance(words, odds):
    """Share of draws of three signs that spell a three-letter word of the list."""
    return drawn_word_chance(words, odds, 3)


def drawn_word_chance(words, odds, letters):
    """Share of draws of that many signs that spell a word of that length."""
    spelled = _joker_patterns({w for w in words if len(w) == letters}, letters)
    total = sum(odds.values())
    hits = 0
    for signs in itertools.product(odds, repeat=letters):
        if "".join(signs) in spelled:
            weight = 1
            for sign in signs:
                weight *= odds[sign]
            hits += weight
    return hits / total**letters


def _joker_patterns(short_words, letters):
    """Every word with any of its letters replaced by the joker."""
    patterns = set()
    for word in short_words:
        for mask in itertools.product((False, True), repeat=letters):
            patterns.add("".join(JOKER if m else ch for ch, m in zip(word, mask)))
    return patterns
