"""Where the German list's proper names are told from its ordinary nouns.

A name in de_DE.dic looks like a noun without a plural: capitalised, with at
most the genitive s and the flags that let it begin or end a compound
(Berlin/Sm, Bayern/Sm, Paris/m); a place may also have the genitive es
(Saarland/TSm), which so many nouns have that only iso-codes' names are
looked for among those entries. Nouns that form their plural with s carry
the same flags (Pool/Sm, Kino/Smij), so the flags only say which entries
*may* be names; these sources say which are:

- the names of countries, their regions and former countries in German, as
  Debian's iso-codes package lists and translates them;
- the names of people and the other capitalised words of SCOWL (Boston,
  Thomas, Goethe), which German mostly writes alike; where German has an
  ordinary word of the same spelling (Handy, Lord, Schnabel), the review
  file keeps it;
- a place whose inhabitants have a noun of their own with a female form in
  the same dictionary (München: Münchner/FNSm, Köln: Kölner/FNSm). Places
  take the genitive s, which keeps out feminine nouns (Musik: Musiker), and
  are no verbs, which keeps out nouns of a doer (Design: Designer, designen);
- a region named after a direction or a part of a name (Norddeutschland,
  Oberbayern, Ostberlin).
"""

import gettext
import json
from pathlib import Path

NAME_FLAGS = frozenset("Smij")  # genitive s; compound beginning and end forms
PLACE_FLAGS = NAME_FLAGS | {"T"}  # and the genitive es of some places (Saarlandes)

ISO_STANDARDS = ("3166-1", "3166-2", "3166-3")
ISO_NAME_FIELDS = ("name", "common_name", "official_name")

PROPER_NAME_SPELLINGS = ("english", "american", "british")
PROPER_NAME_KINDS = ("proper-names", "upper")
PROPER_NAME_SIZES = (10, 20, 35, 40, 50, 60)

# How German makes the inhabitant noun from a place name: (ending the place
# drops, ending the inhabitant adds). München -> Münchner, Italien -> Italiener,
# Amerika -> Amerikaner, Kanada -> Kanadier, Bayern -> Bayer.
INHABITANT_ENDINGS = (("", "er"), ("en", "ner"), ("", "aner"), ("a", "aner"),
                      ("a", "ier"), ("n", ""), ("e", "er"), ("", "ener"), ("ien", "er"),
                      ("a", "er"))

REGION_PREFIXES = ("Nord", "Süd", "Ost", "West", "Mittel", "Ober", "Nieder", "Unter",
                   "Hoch", "Alt", "Neu", "Groß", "Klein", "Inner", "Zentral", "Gesamt",
                   "Vorder", "Hinter", "Rest")


def may_be_name(stem, flags, allowed=NAME_FLAGS):
    return (stem[:1].isupper() and not any(ch.isupper() for ch in stem[1:])
            and set(flags) <= allowed)


def iso_names(iso_dir="/usr/share/iso-codes/json", locale_dir="/usr/share/locale"):
    """Single words of the country and region names, as written and in German."""
    names = set()
    for standard in ISO_STANDARDS:
        path = Path(iso_dir) / f"iso_{standard}.json"
        if not path.exists():
            continue
        entries = json.loads(path.read_text(encoding="utf-8"))[standard]
        german = _translation(locale_dir, f"iso_{standard}")
        for entry in entries:
            for field in ISO_NAME_FIELDS:
                if field in entry:
                    names |= _name_words(entry[field]) | _name_words(german(entry[field]))
    return names


def _translation(locale_dir, domain):
    try:
        return gettext.translation(domain, locale_dir, languages=["de"]).gettext
    except OSError:
        return lambda text: text


def _name_words(name):
    """The words of a name that can stand alone (Baden-Württemberg: both parts).

    Longer names also give ordinary words (Freie Hansestadt, Kap Verde); the
    review file keeps those.
    """
    words = set()
    for word in name.replace(",", " ").split():
        for part in word.split("-"):
            if part[:1].isupper() and part.isalpha():
                words.add(part)
    return words


def scowl_proper_names(scowl_dir="/usr/share/dict/scowl"):
    """SCOWL's names of people ("proper-names") and its other capitalised words
    ("upper": mostly places, Boston, Chicago)."""
    names = set()
    for spelling in PROPER_NAME_SPELLINGS:
        for kind in PROPER_NAME_KINDS:
            for size in PROPER_NAME_SIZES:
                path = Path(scowl_dir) / f"{spelling}-{kind}.{size}"
                if path.exists():
                    text = path.read_text(encoding="utf-8")
                    names.update(w for w in text.split() if "'" not in w)
    return names


def has_inhabitants(stem, inhabitant_nouns):
    for drop, add in INHABITANT_ENDINGS:
        if stem.endswith(drop) and stem[: len(stem) - len(drop)] + add in inhabitant_nouns:
            return True
    return False


def inhabitant_nouns(entries):
    """Capitalised entries with a female form (flag F): Münchner, Italiener."""
    return {stem for stem, flags in entries if stem[:1].isupper() and "F" in flags}


def is_region_of(stem, names):
    """Norddeutschland, Oberbayern: a direction or a part before a name."""
    for prefix in REGION_PREFIXES:
        rest = stem[len(prefix):]
        if stem.startswith(prefix) and len(rest) >= 3 and rest[0].islower():
            if rest[0].upper() + rest[1:] in names:
                return True
    return False


def is_place_with_inhabitants(stem, flags, inhabitants, words):
    verb = stem.lower() + ("n" if stem.endswith(("el", "er")) else "en")
    return "S" in flags and verb not in words and has_inhabitants(stem, inhabitants)


def name_entries(entries, places, people, words):
    """Indices of the entries that are proper names (see the module's doc).

    places: iso-codes' names; people: SCOWL's names of people and places;
    words: the word list's lines, to tell verbs.
    """
    candidates = [(i, s, f) for i, (s, f) in enumerate(entries) if may_be_name(s, f)]
    inhabitants = inhabitant_nouns(entries)
    names = {i for i, s, f in candidates
             if s in people or is_place_with_inhabitants(s, f, inhabitants, words)}
    names |= {i for i, (s, f) in enumerate(entries) if s in places and may_be_name(s, f, PLACE_FLAGS)}
    stems = {entries[i][0] for i in names}
    return names | {i for i, s, _ in candidates if is_region_of(s, stems)}
