"""Stop lists: the words the game must never show, by pattern."""

from pathlib import Path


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
