"""FreeDict's English-Spanish and Spanish-English dictionaries (Debian
dict-freedict-eng-spa and dict-freedict-spa-eng), read from their dictd
files: each headword with its plain Spanish or English senses."""
import gzip
import re

from sources import misspellings
from style import HEADWORD_PATTERN

FREEDICT = "/usr/share/dictd/freedict-eng-spa"
FREEDICT_REVERSE = "/usr/share/dictd/freedict-spa-eng"

# A FreeDict sense is lower-case Spanish words, spaces and hyphens; anything
# else is markup or an abbreviation left in ("%h...ago", "<f>").
SPANISH_SENSE = re.compile(r"^[a-záéíóúüñ]+([ -][a-záéíóúüñ]+)*$")


def read_dictd(path):
    """[(headword line, [definition line, ...])] of a dictd dictionary."""
    data = gzip.open(path + ".dict.dz").read()
    digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"

    def number(text):
        value = 0
        for c in text:
            value = value * 64 + digits.index(c)
        return value

    entries = []
    for line in open(path + ".index", encoding="utf-8"):
        headword, offset, length = line.rstrip("\n").split("\t")
        if not headword.startswith("00database"):
            lines = data[number(offset): number(offset) + number(length)].decode("utf-8").splitlines()
            entries.append((lines[0], lines[1:]))
    return entries


def plain(text):
    """The text without its accents, to match words whose accents FreeDict lost."""
    return text.translate(str.maketrans("áéíóúü", "aeiouu"))


def read_senses():
    """{headword: [Spanish sense, ...]} of the English-Spanish FreeDict, in its
    order; only headwords of the dictionary's letters and senses of plain
    lower-case words (no markup, abbreviations or names)."""
    senses_of = {}
    for first, lines in read_dictd(FREEDICT):
        word, _, pronunciation = first.partition(" /")
        # Entries whose pronunciation spells a longer phrase lost words of their headword.
        spoken = re.sub(r"[^a-zɑæəɛɪɔʊʌθðŋʃʒ]", "", pronunciation)
        if len(spoken) > 1.5 * len(word) + 2 or not HEADWORD_PATTERN.match(word):
            continue
        senses = []
        for text in lines:
            text = re.sub(r"^\d+\.\s*", "", text.strip())
            for sense in text.split(","):
                sense = sense.strip()
                if SPANISH_SENSE.match(sense) and sense not in senses:
                    senses.append(sense)
        if senses:
            senses_of.setdefault(misspellings.spelled(word.lower()), senses)
    return senses_of


def read_reverse():
    """{Spanish headword without accents: (headword as spelled, {English
    translation, ...})} of the Spanish-English FreeDict."""
    reverse = {}
    for first, lines in read_dictd(FREEDICT_REVERSE):
        spanish = first.partition(" /")[0].strip()
        english = set()
        for text in lines:
            text = re.sub(r"^\d+\.\s*", "", text.strip())
            english.update(misspellings.spelled(re.sub(r"^to ", "", t.strip().lower())) for t in text.split(","))
        reverse.setdefault(plain(spanish.lower()), (spanish.lower(), set()))[1].update(english)
    return reverse
