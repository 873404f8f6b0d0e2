"""The German vocabulary: wngerman's words, curated with de_DE.dic's entries.

Every word form of the list belongs to an entry of the hunspell dictionary of
the same source, and the entry tells what the word is. Whole entries are left
out, with all their forms (genitive, plural), when they are:
- abbreviations: written with a final dot (bzw. usw. vgl.);
- acronyms: a capital after the first letter (ADAC, VfB);
- units: small letters, no flags, no vowel (cm, kg);
- proper names: a capitalised entry whose only flag is the genitive s, or
  that has no flags at all (Kathrin/S, Brahms), and the names german_names
  finds among the entries that look like names;
- decided by hand: the review file's drops.
A form that also belongs to an entry that stays is kept (Polen, the plural of
Pol, stays though the country goes). Words of the list that no entry makes
are names when a name list knows them and the noun lexicon does not
(Mailand), and go with their genitives (listed_names). The review may keep a
participle undeclined (geschlafen, but not geschlafene). Bare superlative stems (zähst,
heimeligst) are left out unless they are words of their own (dreist, Herbst,
höchst), and so are gerundives without an ending (abzuholend).
"""

import hunspell
from vocabulary_file import GERMAN_TILES, normalise

VOWELS = frozenset("aeiouyäöü")
COMPARISON_FLAG = "C"
SUPERLATIVE_ENDINGS = ("st", "est")
GENITIVE_ENDINGS = ("s", "es")
DECLENSION_ENDINGS = ("E", "EM", "EN", "ER", "ES")  # of a participle, in tile letters


class Dictionary:
    """de_DE.dic's entries with their forms."""

    def __init__(self, entries, suffixes):
        self.entries = list(entries)
        self.suffixes = suffixes
        self.forms = [list(hunspell.forms(s, f, suffixes)) for s, f in self.entries]

    def forms_of(self, indices):
        return {form for i in indices for form, _ in self.forms[i]}


def entry_kind(stem, flags):
    """Why a whole entry is left out by its look alone, or None."""
    if stem.endswith("."):
        return "abbreviation"
    if any(ch.isupper() for ch in stem[1:]):
        return "acronym"
    if not flags and stem.islower() and not VOWELS & set(stem):
        return "unit"
    if stem[:1].isupper() and flags in ("S", ""):
        return "name"
    return None


def left_out_entries(dictionary, names, review):
    """Indices of the entries left out: by look, as names (indices) or by hand.

    An entry the review keeps stays whatever its look (Abo/S, Porto/Sm).
    """
    out = set()
    for i, (stem, flags) in enumerate(dictionary.entries):
        word = normalise(stem.rstrip("."), GERMAN_TILES)
        if word in review.drop or (word not in review.keep
                                   and (i in names or entry_kind(stem, flags))):
            out.add(i)
    return out


def bare_superlatives(dictionary):
    """Forms made only by the comparison flag's bare st/est ending."""
    bare, other = set(), set()
    for forms in dictionary.forms:
        for form, rule in forms:
            is_bare = rule and rule.flag == COMPARISON_FLAG and rule.add in SUPERLATIVE_ENDINGS
            (bare if is_bare else other).add(form)
    return bare - other


def left_out_forms(dictionary, names, review):
    """Word forms (as the list writes them) the vocabulary leaves out, and
    the forms of the entries that stay."""
    out = left_out_entries(dictionary, names, review)
    dropped = dictionary.forms_of(out)
    # An abbreviation's form is its stem without the dot.
    dropped |= {s.rstrip(".") for i, (s, _) in enumerate(dictionary.entries) if i in out}
    kept = dictionary.forms_of(set(range(len(dictionary.entries))) - out)
    return (dropped - kept) | bare_superlatives(dictionary), kept


def listed_names(list_lines, known_names, ordinary, review):
    """Names among the list's words that no dictionary entry makes (Mailand,
    Bodensee, Gabriele), with their genitives (Mailands).

    A word is a name when a name list knows it and neither the noun lexicon
    nor a dictionary entry that stays knows it as an ordinary word; a
    genitive goes with its name unless it is an ordinary word itself.
    """
    lines = set(list_lines)
    names = set()
    for raw in lines:
        if (raw in known_names and raw not in ordinary
                and normalise(raw, GERMAN_TILES) not in review.keep):
            names.add(raw)
            names |= {raw + ending for ending in GENITIVE_ENDINGS
                      if raw + ending in lines and raw + ending not in ordinary}
    return names


def genitives_of_dropped(list_lines, ordinary, review):
    """The genitives of the names the review drops that no dictionary entry
    makes (GABRIELE: GABRIELES), unless an entry that stays makes them too.
    The noun lexicon is not asked: it lists some names (Schwarzwald), which
    is why the review drops them."""
    lines = set(list_lines)
    return {raw + ending for raw in lines
            if raw[:1].isupper() and normalise(raw, GERMAN_TILES) in review.drop
            for ending in GENITIVE_ENDINGS
            if raw + ending in lines and raw + ending not in ordinary}


def bare_gerundives(list_lines):
    """Gerundives without an ending (abzukommend): the form is only ever used
    before a noun, declined (der abzuholende Brief)."""
    lines = set(list_lines)
    return {raw for raw in lines
            if raw.endswith("end") and "zu" in raw[2:-5] and raw[:-1] in lines
            and raw[:1].islower()}


def undeclined_forms(list_lines, review):
    """The declined forms of the participles the review keeps undeclined: a
    verb that takes no object has no attributive participle (*die geschlafene
    Nacht), though the participle itself stays (hat geschlafen)."""
    declined = {p + ending for p in review.undeclined for ending in DECLENSION_ENDINGS}
    return {raw for raw in list_lines if normalise(raw, GERMAN_TILES) in declined}


def german_words(list_lines, dictionary, names, review, known_names=frozenset(),
                 lexicon=frozenset()):
    """The normalised words of the list after the entries' and the review's decisions.

    known_names: the words of the name lists (name_sources.py); lexicon: the
    forms of the ordinary nouns, which no name list takes away.
    """
    dropped, kept = left_out_forms(dictionary, names, review)
    dropped |= listed_names(list_lines, known_names, lexicon | kept, review)
    dropped |= genitives_of_dropped(list_lines, kept, review)
    dropped |= undeclined_forms(list_lines, review) | bare_gerundives(list_lines)
    words = set()
    for line in list_lines:
        raw = line.strip()
        if not raw or raw in dropped or any(ch.isupper() for ch in raw[1:]):
            continue
        word = normalise(raw, GERMAN_TILES)
        if word and word not in review.drop:
            words.add(word)
    return words | review.keep

