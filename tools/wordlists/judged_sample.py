"""The judged sample of a language: words drawn at random and judged by hand.

The sample file names its seed ("seed 5081") and then holds one line per
drawn word: the word, "ok", "doubtful" or "wrong", and for the last two the
reason. The generator draws the sample anew from the list it writes; while
the list draws the same words it prints the shares of wrong and doubtful
words, and when the list has changed it says so and writes the new draw.

A word is drawn by its own hash with the seed, not by its place in the list:
each word has the same chance, and a change of a few words changes only
those words of the sample, so a new draw needs only them judged.
"""

import hashlib
import re
from pathlib import Path

SIZE = 250
VERDICTS = ("ok", "doubtful", "wrong")


class JudgedSample:
    def __init__(self, seed, verdicts):
        self.seed = seed
        self.verdicts = verdicts  # [(word, verdict, reason)] in drawn order


def read_sample(path):
    seed, verdicts = None, []
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        text = line.split("#", 1)[0].strip()
        if not text:
            continue
        found = re.fullmatch(r"seed\s+(\d+)", text)
        if found:
            seed = int(found.group(1))
            continue
        fields = text.split(None, 2)
        if len(fields) < 2 or fields[1] not in VERDICTS or (fields[1] != "ok" and len(fields) < 3):
            raise ValueError(f"{path}:{number}: want WORD ok|doubtful REASON|wrong REASON, got {line!r}")
        verdicts.append((fields[0].upper(), fields[1], fields[2] if len(fields) > 2 else ""))
    if seed is None:
        raise ValueError(f"{path}: no seed line")
    return JudgedSample(seed, verdicts)


def draw(words, seed, size=SIZE):
    """The words with the smallest SHA-256 of "seed:WORD" (in Windows-1252),
    in that order."""
    def rank(word):
        return hashlib.sha256(f"{seed}:".encode() + word.encode("cp1252")).digest()
    return sorted(set(words), key=rank)[:size]


def print_judged_sample(path, words, redraw_to=None):
    """Prints the shares of the judged sample, or that it no longer fits the list."""
    sample = read_sample(path)
    drawn = draw(words, sample.seed)
    if drawn != [w for w, _, _ in sample.verdicts]:
        print(f"  judged sample {Path(path).name} (seed {sample.seed}) no longer fits the list: "
              f"{len(set(drawn) - {w for w, _, _ in sample.verdicts})} words drawn anew; judge them")
        if redraw_to:
            Path(redraw_to).write_text("".join(w + "\n" for w in drawn), encoding="utf-8")
        return
    counts = {v: sum(1 for _, verdict, _ in sample.verdicts if verdict == v) for v in VERDICTS}
    print(f"  judged sample (seed {sample.seed}, {len(drawn)} words): "
          f"{counts['wrong']} wrong ({counts['wrong'] / len(drawn):.1%}), "
          f"{counts['doubtful']} doubtful ({counts['doubtful'] / len(drawn):.1%})")
