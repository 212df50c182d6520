"""The dictionary's stored style: headword and translation widths, the
part-of-speech labels and their order, how senses are joined into a
translation, capitalisation, and the key order of the entries.

Parts of speech are named by Apertium's tags ("n", "vblex", "adj", ...)
throughout the generator, whichever source they come from."""
import collections
import re

HEADWORD_WIDTH = 20
TRANSLATION_WIDTH = 80

# Apertium part-of-speech tags and their Spanish abbreviations, in the order
# in which the parts of speech are listed in a translation.
POS_ABBREVIATIONS = [
    ("n", "s."), ("vblex", "v."), ("adj", "adj."), ("adv", "adv."), ("preadv", "adv."),
    ("cnjadv", "conj."), ("cnjcoo", "conj."), ("cnjsub", "conj."), ("pr", "prep."),
    ("prn", "pron."), ("det", "adj."), ("predet", "adj."), ("num", "num."), ("ij", "interj."),
]
POS_ORDER = {tag: i for i, (tag, _) in enumerate(POS_ABBREVIATIONS)}
POS_TEXT = dict(POS_ABBREVIATIONS)
HEADWORD_PATTERN = re.compile(r"^[A-Za-z][A-Za-z' .\-]*$")


def fold(text):
    """The text with A-Z folded to a-z, and nothing else changed."""
    return "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in text)


def key(text):
    """The dictionary's sort key: A-Z folded to a-z, other characters by their
    Windows-1252 code."""
    return fold(text).encode("cp1252")


def encodable(text):
    """Whether every character of the text has a Windows-1252 form."""
    try:
        text.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


def capitalised(word):
    return word[:1].upper() + word[1:]


def compose(groups):
    """groups: [(abbreviation or "", [sense, ...])]. Cuts whole senses, never
    inside a word, until the text fits the width; keeps each group's first
    sense longest."""
    groups = [(a, list(s)) for a, s in groups if s]

    def text():
        parts = [(a + " " if a else "") + ", ".join(s) for a, s in groups]
        joined = "; ".join(parts)
        return joined if joined.endswith(".") else joined + "."  # "p.m." ends its own sentence

    while len(text()) > TRANSLATION_WIDTH:
        longest = max(range(len(groups)), key=lambda i: (len(groups[i][1]), i))
        if len(groups[longest][1]) > 1:
            groups[longest][1].pop()
        elif len(groups) > 1:
            groups.pop()
        else:
            return None
    return text()


def composed_groups(translation):
    """[(abbreviation, [sense, ...])] of a composed translation ("s. x, y; v. z."):
    compose's reverse, for the entries already made."""
    found = []
    for part in translation.rstrip(".").split("; "):
        abbreviation, _, senses = part.partition(" ")
        found.append((abbreviation, senses.split(", ")))
    return found


def first_sense(translation, abbreviation):
    """The first sense of a composed translation's group, or None."""
    return next((senses[0] for a, senses in composed_groups(translation) if a == abbreviation), None)


def merge_abbreviations(lexicon_entry, pos_order):
    """Groups senses by abbreviation, in the given part-of-speech order."""
    merged = collections.OrderedDict()
    for pos in pos_order:
        senses = merged.setdefault(POS_TEXT[pos], [])
        for target, _ in lexicon_entry[pos]:
            if target not in senses and encodable(target):
                senses.append(target)
    return list(merged.items())
