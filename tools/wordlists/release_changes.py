"""The release change files (Deutsch.changes, English.changes) the game reads.

They tell a player's copy of a vocabulary, which may hold words the player
added, what each release added and removed, so that the game can apply a
release's changes without replacing the player's file. Encoded like the
vocabularies: Windows-1252, CR LF, words in tile capitals.

    # Words the shipped vocabulary gained (+) and lost (-) in each release, oldest first.
    # At start-up the game applies the releases the player's copy has not taken in yet.
    [1.1]
    +WORD
    -WORD
"""

import re
from pathlib import Path

from vocabulary_file import game_order_key, in_game_order

HEADER = (
    "# Words the shipped vocabulary gained (+) and lost (-) in each release, oldest first.",
    "# At start-up the game applies the releases the player's copy has not taken in yet.",
)


class Release:
    def __init__(self, version, added=(), removed=()):
        self.version = version
        self.added = list(added)
        self.removed = list(removed)


def read_changes(path):
    """The releases of a change file, oldest first; none when there is no file."""
    path = Path(path)
    return read_changes_from_bytes(path.read_bytes()) if path.exists() else []


def read_changes_from_bytes(image):
    releases = []
    for line in image.decode("cp1252").split("\r\n"):
        if not line or line.startswith("#"):
            continue
        section = re.fullmatch(r"\[(.+)\]", line)
        if section:
            releases.append(Release(section.group(1)))
        elif line[0] in "+-" and releases:
            (releases[-1].added if line[0] == "+" else releases[-1].removed).append(line[1:])
        else:
            raise ValueError(f"unexpected line in a change file: {line!r}")
    return releases


def changes_bytes(releases):
    lines = list(HEADER)
    for release in releases:
        lines.append(f"[{release.version}]")
        lines += ["+" + w for w in release.added] + ["-" + w for w in release.removed]
    return b"".join(line.encode("cp1252") + b"\r\n" for line in lines)


def previous_release_words(committed, releases, version):
    """The list as the previous release shipped it.

    The committed file is that list until this version has a section; after
    that, the committed file carries the section already, so it is undone.
    """
    own = next((r for r in releases if r.version == version), None)
    if own is None:
        return list(committed)
    return in_game_order((set(committed) - set(own.added)) | set(own.removed))


def with_release(releases, version, previous, words):
    """The releases with this version's section made from previous -> words.

    The section keeps its place when it exists and is appended otherwise; a
    release that changes nothing has no section.
    """
    before, after = set(previous), set(words)
    release = Release(version, sorted(after - before, key=game_order_key),
                      sorted(before - after, key=game_order_key))
    kept = [r for r in releases if r.version != version]
    if not release.added and not release.removed:
        return kept
    at = next((i for i, r in enumerate(releases) if r.version == version), len(kept))
    return kept[:at] + [release] + kept[at:]


def project_version(cmake_lists):
    """The version of project(Kavrel VERSION x.y ...) in CMakeLists.txt."""
    text = Path(cmake_lists).read_text(encoding="utf-8")
    found = re.search(r"project\(\s*Kavrel\s+VERSION\s+([0-9.]+)", text)
    if not found:
        raise ValueError(f"{cmake_lists}: no project(Kavrel VERSION ...)")
    return found.group(1)


def release_lists(words, releases):
    """(version, words) of every release the change file knows, newest first,
    the current list first: each older list is the newer one with its
    section undone. The list before the first section is named "before"."""
    current = set(words)
    lists = []
    for release in reversed(releases):
        lists.append((release.version, set(current)))
        current = (current - set(release.added)) | set(release.removed)
    lists.append(("before " + releases[0].version if releases else "before", current))
    return lists
