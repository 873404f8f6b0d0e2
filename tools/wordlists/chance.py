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
    spelled = _three_letter_patterns({w for w in words if len(w) == 3})
    total = sum(odds.values())
    hits = sum(
        odds[a] * odds[b] * odds[c]
        for a, b, c in itertools.product(odds, repeat=3)
        if a + b + c in spelled
    )
    return hits / total**3


def _three_letter_patterns(short_words):
    """Every word with any of its letters replaced by the joker."""
    patterns = set()
    for word in short_words:
        for mask in itertools.product((False, True), repeat=3):
            patterns.add("".join(JOKER if m else ch for ch, m in zip(word, mask)))
    return patterns
