"""Stop lists: the words the game must never show, entry by entry.

One entry a line, the word and every form of it: every word on the line is
left out and nothing else, so no innocent word goes because it contains one
(SNIGGER, MOHRRÜBE). Since forms are named by hand, the generator looks for
words that start with a stopped word and end like a form of it (SHAGGED
beside SHAG) and stops until each is either named on the entry's line or
marked as a word that only looks like a form: "+SPICED". '#' starts a
comment; words are in tile letters.
"""

from pathlib import Path

# Endings that make a form of an English or German word from another form,
# longest first, so that a word is always traced to the same stem.
FORM_ENDINGS = tuple(sorted({
    "S", "ES", "D", "ED", "ING", "ER", "ERS", "EST", "Y", "IER", "IEST", "IES", "IED", "ILY",
    "E", "EN", "N", "ERN", "EM", "ST", "T", "TE", "TEN", "TEST", "TET",
    "END", "ENDE", "ENDEM", "ENDEN", "ENDER", "ENDES", "IN", "INNEN",
}, key=lambda ending: (-len(ending), ending)))
# The shortest word whose lookalikes are looked for: below it every word
# starts with something (CUM: CUMULUS).
SHORTEST_STEM = 4


class StopList:
    def __init__(self, words=(), innocent=()):
        self.words = set(words)
        self.innocent = set(innocent)

    def __call__(self, word):
        return word in self.words

    def lookalikes(self, words):
        """Words that look like an unnamed form of a stopped word, with that word."""
        found = {}
        for w in words:
            if w in self.words or w in self.innocent:
                continue
            stem = next((s for s in self._stems_of(w) if s in self.words), None)
            if stem:
                found[w] = stem
        return found

    @staticmethod
    def _stems_of(word):
        """The words this one could be a form of: SHAGGED -> SHAG, WHORING -> WHORE."""
        for ending in FORM_ENDINGS:
            if word.endswith(ending):
                stem = word[: len(word) - len(ending)]
                if len(stem) >= SHORTEST_STEM:
                    yield stem
                    yield stem + "E"  # WHORING
                if len(stem) > SHORTEST_STEM and stem[-1] == stem[-2]:
                    yield stem[:-1]  # SHAGGED
                if ending.startswith("I") and len(stem) >= SHORTEST_STEM - 1:
                    yield stem + "Y"  # TITTIES


def read_stoplists(paths):
    """All the stop lists as one."""
    merged = StopList()
    for p in paths:
        one = read_stoplist(p)
        merged.words |= one.words
        merged.innocent |= one.innocent
    return merged


def read_stoplist(path):
    stop = StopList()
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        fields = line.split("#", 1)[0].split()
        if not fields:
            continue
        if fields[0].startswith("+"):
            stop.innocent.add(fields[0][1:].upper())
            continue
        words = [f.upper() for f in fields]
        if any(not w.isalpha() for w in words):
            raise ValueError(f"{path}:{number}: want words in tile letters, got {line!r}")
        stop.words.update(words)
    both = stop.words & stop.innocent
    if both:
        raise ValueError(f"{path}: both stopped and innocent: {' '.join(sorted(both))}")
    return stop
