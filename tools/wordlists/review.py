"""The review file of a language: every decision taken by hand on a word.

One decision per line: the word in tile letters, "keep", "drop" or
"undeclined", and the reason, which the generator does not read but the next
maintainer does. "keep" puts the word in even where the rules or the source
lose it; "drop" takes it out. In German both go with the forms of the word's
dictionary entry (ABO keeps ABOS, BONN drops BONNS); "undeclined" keeps a
participle and drops its declined forms (GESCHLAFEN: GESCHLAFENE goes).
Words of three and four letters are in the list only when the review keeps
them. '#' starts a comment.
"""

from pathlib import Path

DECISIONS = ("keep", "drop", "undeclined")


class Review:
    def __init__(self, keep=(), drop=(), undeclined=()):
        self.keep = set(keep)
        self.drop = set(drop)
        self.undeclined = set(undeclined)

    def decided(self):
        return self.keep | self.drop | self.undeclined


def read_review(path):
    review = Review()
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        fields = line.split("#", 1)[0].split(None, 2)
        if not fields:
            continue
        if len(fields) < 3 or fields[1] not in DECISIONS:
            raise ValueError(f"{path}:{number}: want WORD keep|drop REASON, got {line!r}")
        word = fields[0].upper()
        if word in review.decided():
            raise ValueError(f"{path}:{number}: {word} is decided twice")
        getattr(review, fields[1]).add(word)
    return review
