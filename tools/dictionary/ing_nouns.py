"""Entries of "-ing" words that are also nouns ("building", "painting"),
opened on the noun where readers meet the word mostly as one: "Building: s.
edificio, construcción; ger. de to build: construir." rather than the gerund
first. Only the entry's own groups are reordered; no sense is added. The
measure is WordNet's: the word's count as a noun against its base's count as
a verb, by the share forms.py reads a form first as an adjective with (a
gerund is one of the verb's several forms). Hand-written supplement entries
keep the order they were written in."""
from forms import ADJECTIVE_SHARE
from style import POS_TEXT, compose, composed_groups

NOUN = POS_TEXT["n"]
GERUND = "ger."
GERUND_OF = "de to "

# An "-ing" noun leads where WordNet counts it at least this share of its
# base's uses as a verb.
NOUN_SHARE = ADJECTIVE_SHARE


def gerund_base(groups):
    """The verb of an entry whose first group is a gerund's reading ("ger. de
    to build: construir" gives "build"), or None."""
    abbreviation, senses = groups[0]
    reading = senses[0].split(":")[0]
    if abbreviation != GERUND or not reading.startswith(GERUND_OF):
        return None
    return reading[len(GERUND_OF):]


def noun_led(word, translation, counts):
    """The translation of the "-ing" word opened on its noun senses, or None
    where it does not open on a gerund, has no noun, or WordNet counts the
    noun too seldom against the verb; counts: {(lemma, pos): count}."""
    groups = composed_groups(translation)
    base = gerund_base(groups)
    nouns = [group for group in groups if group[0] == NOUN]
    if not word.endswith("ing") or not base or not nouns:
        return None
    if counts.get((word, "n"), 0) < NOUN_SHARE * (counts.get((base, "vblex"), 0) + 1):
        return None
    return compose(nouns + [group for group in groups if group[0] != NOUN])


def lead_ing_nouns(entries, supplement, counts):
    """Reorders the entries ({lower-case headword: (headword, translation)})
    as above, except those the supplement ({lower-case headword: ...}) wrote.
    Returns the words changed, sorted."""
    changed = []
    for word, (headword, translation) in entries.items():
        text = noun_led(word, translation, counts) if word not in supplement else None
        if text:
            entries[word] = (headword, text)
            changed.append(word)
    return sorted(changed)
