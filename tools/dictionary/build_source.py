#!/usr/bin/env python3
"""Regenerates assets/dictionary/dictionary.tsv from Debian's dictionary packages.

Sources, merged in this order of preference:
  1. assets/dictionary/supplement.tsv: hand-written entries (function words,
     pronouns and forms of "be", "have", "do"), which win over the others;
  2. apertium-eng-spa: the English-Spanish bilingual lexicon with parts of
     speech, read by printing its transducer with lt-print; its generators
     (lt-proc -g) give English inflected forms and Spanish plurals;
  3. dict-freedict-eng-spa: headwords the lexicon lacks.

Output: one entry a line, "Headword<TAB>translation", UTF-8, in the
dictionary's key order (A-Z folded to a-z, other characters by code).

    python3 tools/dictionary/build_source.py   (needs apertium-eng-spa,
    dict-freedict-eng-spa and lttoolbox-dev installed)
"""
import bisect
import collections
import gzip
import os
import re
import subprocess
import sys

APERTIUM = "/usr/share/apertium/apertium-eng-spa"
FREEDICT = "/usr/share/dictd/freedict-eng-spa"
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SUPPLEMENT = os.path.join(ROOT, "assets", "dictionary", "supplement.tsv")
OUTPUT = os.path.join(ROOT, "assets", "dictionary", "dictionary.tsv")

HEADWORD_WIDTH = 20
TRANSLATION_WIDTH = 80

# Apertium part-of-speech tags and their Spanish abbreviations, in the order
# in which the parts of speech are listed in a translation.
POS_ABBREVIATIONS = [
    ("n", "s."), ("vblex", "v."), ("adj", "adj."), ("adv", "adv."), ("preadv", "adv."),
    ("cnjadv", "conj."), ("cnjcoo", "conj."), ("cnjsub", "conj."), ("pr", "prep."),
    ("prn", "pron."), ("det", "adj."), ("predet", "adj."), ("ij", "interj."),
]
POS_ORDER = {tag: i for i, (tag, _) in enumerate(POS_ABBREVIATIONS)}
POS_TEXT = dict(POS_ABBREVIATIONS)
HEADWORD_PATTERN = re.compile(r"^[A-Za-z][A-Za-z' .\-]*$")


def fold(text):
    return "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in text)


def key(text):
    return fold(text).encode("cp1252")


def encodable(text):
    try:
        text.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


# --- apertium -------------------------------------------------------------

def transducer_paths(binary, section=0):
    """Every input/output pair of one section of a compiled transducer.
    Arcs back into the current path (tag pass-through loops) are skipped."""
    printed = subprocess.run(["lt-print", binary], check=True, capture_output=True, text=True).stdout
    sections = printed.split("\n--\n")
    arcs = collections.defaultdict(list)
    finals = set()
    for line in sections[section].splitlines():
        f = line.split("\t")
        if len(f) >= 4:
            arcs[int(f[0])].append((int(f[1]), "" if f[2] == "ε" else f[2], "" if f[3] == "ε" else f[3]))
        elif f and f[0]:
            finals.add(int(f[0]))
    paths = []
    on_path = set()
    stack = [(0, "", "", False)]
    while stack:
        state, inp, out, leaving = stack.pop()
        if leaving:
            on_path.discard(state)
            continue
        if state in finals:
            paths.append((inp, out))
        on_path.add(state)
        stack.append((state, "", "", True))
        for target, a, b in reversed(arcs[state]):
            if target not in on_path:
                stack.append((target, inp + a, out + b, False))
    return paths


def split_tags(analysis):
    lemma, _, rest = analysis.partition("<")
    return lemma.replace("#", ""), re.findall(r"<([^>]+)>", "<" + rest) if rest else []


def read_apertium():
    """{english lemma: {pos: [(spanish lemma, spanish tags), ...]}} in source order."""
    lexicon = collections.defaultdict(lambda: collections.defaultdict(list))
    for english, spanish in transducer_paths(os.path.join(APERTIUM, "eng-spa.autobil.bin")):
        lemma, tags = split_tags(english)
        target, target_tags = split_tags(spanish)
        if not tags or tags[0] not in POS_ORDER or not target or "np" in tags:
            continue
        if not HEADWORD_PATTERN.match(lemma) or lemma != lemma.lower() and lemma[1:] != lemma[1:].lower():
            continue
        senses = lexicon[lemma.lower()][tags[0]]
        if all(t != target for t, _ in senses):
            senses.append((target, target_tags))
    return lexicon


def run_generator(binary, analyses):
    """Surface forms for analyses like "go<vblex><past>", or None where the
    generator has none."""
    if not analyses:
        return []
    stream = "".join("^%s$\n" % a for a in analyses)
    out = subprocess.run(["lt-proc", "-g", binary], input=stream, check=True, capture_output=True,
                         text=True).stdout.split("\n")
    return [None if not s or s[0] in "#@*" else s for s in out[: len(analyses)]]


# --- FreeDict -------------------------------------------------------------

def read_freedict():
    """{headword: [translation, ...]} for the entries that look sound."""
    data = gzip.open(FREEDICT + ".dict.dz").read()
    digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"

    def number(text):
        value = 0
        for c in text:
            value = value * 64 + digits.index(c)
        return value

    entries = {}
    for line in open(FREEDICT + ".index", encoding="utf-8"):
        headword, offset, length = line.rstrip("\n").split("\t")
        if headword.startswith("00database"):
            continue
        lines = data[number(offset): number(offset) + number(length)].decode("utf-8").splitlines()
        first = lines[0]
        word, _, pronunciation = first.partition(" /")
        # Entries whose pronunciation spells a longer phrase lost words of their headword.
        spoken = re.sub(r"[^a-zɑæəɛɪɔʊʌθðŋʃʒ]", "", pronunciation)
        if len(spoken) > 1.5 * len(word) + 2 or not HEADWORD_PATTERN.match(word):
            continue
        senses = []
        for text in lines[1:]:
            text = re.sub(r"^\d+\.\s*", "", text.strip())
            for sense in text.split(","):
                sense = sense.strip()
                # Long single "words" are phrases whose spaces were lost.
                if sense and (len(sense) <= 14 or " " in sense) and encodable(sense) and sense not in senses:
                    senses.append(sense)
        if senses:
            entries.setdefault(word.lower(), senses)
    return entries


# --- composing translations -------------------------------------------------

def compose(groups):
    """groups: [(abbreviation or "", [sense, ...])]. Cuts whole senses, never
    inside a word, until the text fits the width; keeps each group's first
    sense longest."""
    groups = [(a, list(s)) for a, s in groups if s]

    def text():
        parts = [(a + " " if a else "") + ", ".join(s) for a, s in groups]
        return "; ".join(parts) + "."

    while len(text()) > TRANSLATION_WIDTH:
        longest = max(range(len(groups)), key=lambda i: (len(groups[i][1]), i))
        if len(groups[longest][1]) > 1:
            groups[longest][1].pop()
        elif len(groups) > 1:
            groups.pop()
        else:
            return None
    return text()


def merge_abbreviations(lexicon_entry):
    """Groups senses by abbreviation, keeping the part-of-speech order."""
    merged = collections.OrderedDict()
    for pos in sorted(lexicon_entry, key=POS_ORDER.get):
        senses = merged.setdefault(POS_TEXT[pos], [])
        for target, _ in lexicon_entry[pos]:
            if target not in senses and encodable(target):
                senses.append(target)
    return list(merged.items())


# --- the look-up, to find forms its rules miss ------------------------------

class LookupModel:
    """The program's BuscarPalabra on a sorted list of headwords."""

    def __init__(self, headwords):
        self.words = sorted(headwords, key=key)
        self.keys = [key(w) for w in self.words]

    def exact(self, word):
        k = key(word)
        i = bisect.bisect_left(self.keys, k)
        return self.words[i] if i < len(self.keys) and self.keys[i] == k else None

    def nearest(self, word):
        i = bisect.bisect_left(self.keys, key(word))
        return self.words[min(i, len(self.words) - 1)]

    def reaches(self, word):
        """The headword the look-up of a lower-case word lands on, and the
        word less the ending of the rule that fired (or the word itself)."""
        found = self.exact(word)
        if found:
            return found, [word]
        if word.endswith("s"):
            found = self.exact(word[:-1])
            if found:
                return found, [word[:-1]]
        if len(word) > 3 and word.endswith("ing"):
            return self.nearest(word[:-3]), [word[:-3]]
        if len(word) > 2 and word.endswith("ly"):
            return self.nearest(word[:-2]), [word[:-2]]
        if len(word) > 2 and word.endswith("ed"):
            found = self.exact(word[:-1]) or self.exact(word[:-2]) or self.nearest(word[:-2])
            return found, [word[:-1], word[:-2]]
        return self.nearest(word), [word]

    def lands_on(self, word, lemma):
        """True when the look-up lands on the lemma's entry and that entry is
        the word less the ending of the rule that fired."""
        found, stems = self.reaches(word)
        return fold(found) == lemma and lemma in stems


FORMS = [  # (pos, tags to generate, Spanish label)
    ("n", "<n><pl>", "pl."),
    ("vblex", "<vblex><past>", "pret."),
    ("vblex", "<vblex><pp>", "p.p."),
    ("vblex", "<vblex><ger>", "ger."),
    ("vblex", "<vblex><pri><p3><sg>", "pres."),
    ("adj", "<adj><sint><comp>", "comp."),
    ("adj", "<adj><sint><sup>", "superl."),
]


def word_forms(lexicon, headwords):
    """Entries for inflected forms whose look-up misses their base word."""
    requests = []
    for lemma, entry in lexicon.items():
        if lemma not in headwords or " " in lemma:
            continue
        for pos, tags, label in FORMS:
            if pos in entry:
                requests.append((lemma, pos, label, lemma + tags))
    english = run_generator(os.path.join(APERTIUM, "spa-eng.autogen.bin"), [r[3] for r in requests])
    nouns = [(r, f) for r, f in zip(requests, english) if f and r[1] == "n"]
    spanish_plurals = run_generator(
        os.path.join(APERTIUM, "eng-spa.autogen.bin"),
        ["%s<%s>" % (lexicon[r[0]]["n"][0][0], "><".join(lexicon[r[0]]["n"][0][1][:2] + ["pl"])) for r, _ in nouns])
    plural_of = {r[0]: p for (r, _), p in zip(nouns, spanish_plurals)}

    model = LookupModel(headwords.values())
    labels = collections.defaultdict(collections.OrderedDict)  # form -> {label: (lemma, pos)}
    for (lemma, pos, label, _), form in zip(requests, english):
        if not form or form.lower() == lemma or not HEADWORD_PATTERN.match(form):
            continue
        form = form.lower()
        if form in headwords or model.lands_on(form, lemma):
            continue
        labels[form].setdefault(label, (lemma, pos))

    forms = {}
    for form, by_label in labels.items():
        parts = []
        if "pret." in by_label and "p.p." in by_label and by_label["pret."] == by_label["p.p."]:
            by_label = collections.OrderedDict(
                [("pret. y p.p." if l == "pret." else l, v) for l, v in by_label.items() if l != "p.p."])
        for label, (lemma, pos) in by_label.items():
            target = lexicon[lemma][pos][0][0]
            if pos == "n":
                target = plural_of.get(lemma) or target
                parts.append("%s de %s: %s" % (label, lemma, target))
            elif pos == "vblex":
                parts.append("%s de to %s: %s" % (label, lemma, target))
            else:
                parts.append("%s de %s: %s" % (label, lemma, target))
        text = "; ".join(parts) + "."
        while len(text) > TRANSLATION_WIDTH and len(parts) > 1:
            parts.pop()
            text = "; ".join(parts) + "."
        if len(text) <= TRANSLATION_WIDTH and encodable(text) and len(form) <= HEADWORD_WIDTH:
            forms[form] = text
    return forms


def read_supplement():
    entries = {}
    for number, line in enumerate(open(SUPPLEMENT, encoding="utf-8"), 1):
        if not line.strip() or line.startswith("#"):
            continue
        headword, translation = line.rstrip("\n").split("\t")
        entries[headword.lower()] = (headword, translation)
    return entries


BRITISH_ENDING = re.compile(r"(?<=[a-z]{2})is(e|ed|es|ing|ation|ations|er|ers)$")


def add_american_spellings(entries):
    """The lexicon spells "-ise" verbs the British way; adds the "-ize" forms
    ("authorized", "organization") where they are missing."""
    for word, (headword, translation) in list(entries.items()):
        american = BRITISH_ENDING.sub(r"iz\1", word)
        if american != word and american not in entries:
            british_lemma = re.search(r"de to ([a-z]+ise):", translation)
            if british_lemma:
                translation = translation.replace(british_lemma.group(1), british_lemma.group(1)[:-3] + "ize")
            entries[american] = (capitalised(american), translation)


def capitalised(word):
    return word[:1].upper() + word[1:]


def main():
    lexicon = read_apertium()
    freedict = read_freedict()
    supplement = read_supplement()

    entries = {}  # lower-case headword -> (headword, translation)
    for lemma, entry in lexicon.items():
        text = compose(merge_abbreviations(entry))
        if text and len(lemma) <= HEADWORD_WIDTH:
            entries[lemma] = (capitalised(lemma), text)
    for word, senses in freedict.items():
        if word not in entries and len(word) <= HEADWORD_WIDTH:
            text = compose([("", senses)])
            if text:
                entries[word] = (capitalised(word), text)
    entries.update(supplement)

    headwords = {w: h for w, (h, _) in entries.items()}
    for form, text in word_forms(lexicon, headwords).items():
        entries.setdefault(form, (capitalised(form), text))

    add_american_spellings(entries)
    ordered = sorted(entries.values(), key=lambda e: key(e[0]))
    with open(OUTPUT, "w", encoding="utf-8", newline="\n") as out:
        for headword, translation in ordered:
            out.write("%s\t%s\n" % (headword, translation))
    print("%d entries written to %s" % (len(ordered), os.path.relpath(OUTPUT, ROOT)), file=sys.stderr)


if __name__ == "__main__":
    main()
