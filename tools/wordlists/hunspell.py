"""Reads hunspell's .dic and .aff files: the entries and the word forms of each.

Only suffixes are expanded: they make the inflected forms (genitive, plural,
comparison) that decide which words go with an entry. Prefixes and the
compounding flags make no form the German list lacks.
"""

import re
from pathlib import Path


def parse_dic(path):
    """Yields (stem, flags) from a .dic file; the first line is the count."""
    with open(path, encoding="utf-8") as dic:
        next(dic, None)
        for line in dic:
            if not line.strip() or line[0] in "\t#":
                continue
            stem, _, flags = line.rstrip("\n").partition("/")
            yield stem.strip(), flags.strip()


class SuffixRule:
    """One SFX line: strip the ending, add another, where the stem ends as the condition says."""

    def __init__(self, flag, strip, add, condition):
        self.flag = flag
        self.strip = "" if strip == "0" else strip
        self.add = "" if add == "0" else add.split("/", 1)[0]
        self.condition = re.compile("(?:" + condition + ")$")

    def apply(self, stem):
        if not stem.endswith(self.strip) or not self.condition.search(stem):
            return None
        return stem[: len(stem) - len(self.strip)] + self.add


def parse_suffixes(path):
    """The suffix rules of an .aff file by flag."""
    rules = {}
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        fields = line.split()
        # A rule line has five fields; the header of a rule group has four.
        if len(fields) >= 5 and fields[0] == "SFX":
            rules.setdefault(fields[1], []).append(SuffixRule(*fields[1:5]))
    return rules


def forms(stem, flags, suffixes):
    """(form, rule) pairs of one entry: the stem itself (rule None) and each suffixed form."""
    yield stem, None
    for flag in flags:
        for rule in suffixes.get(flag, ()):
            form = rule.apply(stem)
            if form:
                yield form, rule
