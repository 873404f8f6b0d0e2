"""The review file of a language: every decision taken by hand on a word.

One decision per line: the word in tile letters, "keep" or "drop", and the
reason, which the generator does not read but the next maintainer does.
"keep" puts the word in even where the rules or the source lose it; "drop"
takes it out. In German both go with the forms of the word's dictionary entry
(ABO keeps ABOS, BONN drops BONNS). '#' starts a comment.
"""

from pathlib import Path

DECISIONS = ("keep", "drop")


class Review:
    def __init__(self, keep=(), drop=()):
        self.keep = set(keep)
        self.drop = set(drop)


def read_review(path):
    review = Review()
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        fields = line.split("#", 1)[0].split(None, 2)
        if not fields:
            continue
        if len(fields) < 3 or fields[1] not in DECISIONS:
            raise ValueError(f"{path}:{number}: want WORD keep|drop REASON, got {line!r}")
        word = fields[0].upper()
        if word in review.keep | review.drop:
            raise ValueError(f"{path}:{number}: {word} is decided twice")
        (review.keep if fields[1] == "keep" else review.drop).add(word)
    return review
