"""What a regeneration prints: counts per length, the chance share, the changes, recall."""

import random
from pathlib import Path

from chance import drawn_word_chance, three_letter_chance
from vocabulary_file import game_order_key

SAMPLE = 15


def counts_per_length(words):
    counts = {}
    for w in words:
        counts[len(w)] = counts.get(len(w), 0) + 1
    return counts


def read_recall_list(path):
    """The words a player expects to find, one per line; '#' starts a comment."""
    lines = Path(path).read_text(encoding="utf-8").splitlines()
    return [w for w in (line.split("#", 1)[0].strip().upper() for line in lines) if w]


def sample(words, seed):
    """A few words, the same on every run for the same lists."""
    words = sorted(words, key=game_order_key)
    return sorted(random.Random(seed).sample(words, min(SAMPLE, len(words))), key=game_order_key)


def print_report(name, before, after, odds, recall=()):
    """before: the file as this run found it, which is the committed one on a clean checkout."""
    old, new = counts_per_length(before), counts_per_length(after)
    print(f"{name}: {len(after)} words (committed: {len(before)})")
    print("  letters " + " ".join(f"{n:>6}" for n in sorted(set(old) | set(new))))
    print("  before  " + " ".join(f"{old.get(n, 0):>6}" for n in sorted(set(old) | set(new))))
    print("  after   " + " ".join(f"{new.get(n, 0):>6}" for n in sorted(set(old) | set(new))))
    print(f"  three letters drawn spell a word (joker as any letter, in the order drawn): "
          f"{three_letter_chance(after, odds):.1%} (committed: {three_letter_chance(before, odds):.1%})")
    added, removed = set(after) - set(before), set(before) - set(after)
    print(f"  against the committed file: +{len(added)} -{len(removed)}")
    if added:
        print("    added, e.g.:   " + " ".join(sample(added, name)))
    if removed:
        print("    removed, e.g.: " + " ".join(sample(removed, name)))
    for path in recall:
        print_recall(path, set(after))


def print_release(release):
    if release:
        print(f"  release {release.version} against the release before: "
              f"+{len(release.added)} -{len(release.removed)}")


def print_recall(path, words):
    expected = read_recall_list(path)
    missing = [w for w in expected if w not in words]
    share = 1 - len(missing) / len(expected) if expected else 1.0
    print(f"  recall of {Path(path).name}: {share:.1%} of {len(expected)}"
          + (f"; missing: {' '.join(missing)}" if missing else ""))


def print_release_history(lists, odds):
    """The short words and the chance that drawn letters spell one, per release.

    lists: (version, words) newest first, as release_changes.release_lists
    gives them; they are printed oldest first.
    """
    print("  per release: words of 3 and 4 letters, and the chance that 3 or 4 drawn "
          "letters spell one")
    for version, words in reversed(lists):
        counts = counts_per_length(words)
        print(f"    {version:<10} {counts.get(3, 0):>5} {counts.get(4, 0):>6}   "
              f"{drawn_word_chance(words, odds, 3):>5.1%} {drawn_word_chance(words, odds, 4):>6.2%}")
