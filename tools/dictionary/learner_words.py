#!/usr/bin/env python3
"""Prints a fixed random sample of the words a learner looks up, so that the
sample is the same on every machine and a new draw is a deliberate change.

Spoken English: SUBTLEX ranks 5,001-30,000, drawn band by band with seed 23.

    python3 tools/dictionary/learner_words.py

Bands (ranks, words drawn): 5,001-10,000: 150; 10,001-20,000: 200;
20,001-30,000: 150. Each word is printed with its band, as "word TAB band",
the bands in order and the words in rank order within a band.

Written English: N words of a word list (one word a line, or the word in the
first column of a tab-separated file), drawn with a given seed, printed one a
line in the list's order. A regular form (-s, -ed, -ing, or -er/-est of an
adjective of WordNet, package wordnet-base) whose base is also in the list is
left out, so that "abscond" is drawn rather than "absconded"; so are Roman
numerals, abbreviations written without vowels ("mfg"), and the abbreviations
and fragments in NOT_WORDS.
The list's order is shuffled once and the first N words kept that are not
left out, so a word added to NOT_WORDS makes room for the next and leaves
the rest of the draw alone.

    python3 tools/dictionary/learner_words.py --from FILE --seed SEED N

The 300 written words of tests/data/learner-words.tsv were drawn with
    python3 tools/dictionary/learner_words.py --from missing50-before.tsv --seed 2912 300
from the lower-case words of 3 or more letters of Debian's wamerican
2020.12.07-2 (/usr/share/dict/american-english, SCOWL size 50) that did not
land on their own entry when copied (vocablix-lookup --copied --landing) with
the dictionary of 2026-12-18 before that day's changes: missing50-before.tsv,
word TAB what it showed, md5 9aba1b9d084f032c028f581c68b21d9c.
"""
import argparse
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from frequent_words import frequent_words  # noqa: E402
from regular_forms import base_candidates  # noqa: E402

SEED = 23
BANDS = [(5001, 10000, 150), (10001, 20000, 200), (20001, 30000, 150)]

WORDNET_ADJECTIVES = "/usr/share/wordnet/index.adj"
ROMAN_NUMERAL = re.compile(r"^m{0,3}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})$")
# Abbreviations and pieces of words that the spelling list carries as words,
# judged by hand among the words drawn with seed 2912: "ftpers" (from FTP) and
# "nauseam" (of "ad nauseam").
NOT_WORDS = {"ftpers", "nauseam"}
INFLECTION_ENDINGS = ("s", "ed", "ing")
COMPARISON_ENDINGS = ("er", "est")


def learner_words():
    ranked = frequent_words(BANDS[-1][1])
    draw = random.Random(SEED)
    sample = []
    for first, last, count in BANDS:
        band = f"{first}-{last}"
        picked = sorted(draw.sample(range(first, last + 1), count))
        sample.extend((ranked[rank - 1], band) for rank in picked)
    return sample


def wordnet_adjectives():
    """The one-word adjectives of WordNet, or none where it is not installed."""
    if not os.path.exists(WORDNET_ADJECTIVES):
        return set()
    with open(WORDNET_ADJECTIVES, encoding="utf-8") as f:
        return {line.split(" ", 1)[0] for line in f if not line.startswith(" ") and "_" not in line.split(" ", 1)[0]}


def is_regular_form_in(word, listed, adjectives):
    """Whether the word is a plural, third person, past or -ing form of a word
    in the list, or a comparative or superlative of an adjective in it."""
    for ending in INFLECTION_ENDINGS + COMPARISON_ENDINGS:
        if not word.endswith(ending):
            continue
        for base, _ in base_candidates(word):
            if base not in listed or base == word:
                continue
            if ending in INFLECTION_ENDINGS or base in adjectives:
                return True
    return False


def is_left_out(word, listed, adjectives, not_words=NOT_WORDS):
    return (word in not_words or ROMAN_NUMERAL.match(word) is not None or not re.search("[aeiouy]", word)
            or is_regular_form_in(word, listed, adjectives))


def written_words(words, count, seed, adjectives=frozenset(), not_words=NOT_WORDS):
    """count words of the list drawn with the seed, in the list's order."""
    listed = set(words)
    order = list(range(len(words)))
    random.Random(seed).shuffle(order)
    kept = []
    for index in order:
        if len(kept) == count:
            break
        if not is_left_out(words[index], listed, adjectives, not_words):
            kept.append(index)
    return [words[index] for index in sorted(kept)]


def read_word_list(path):
    with open(path, encoding="utf-8") as f:
        return [line.split("\t", 1)[0].strip() for line in f if line.strip() and not line.startswith("#")]


def main():
    parser = argparse.ArgumentParser(description="Prints a fixed random sample of the words a learner looks up.")
    parser.add_argument("--from", dest="word_list", help="draw from this word list instead of SUBTLEX ranks")
    parser.add_argument("--seed", type=int, help="the seed of a draw from a word list")
    parser.add_argument("count", type=int, nargs="?", help="how many words to draw from the word list")
    arguments = parser.parse_args()
    if arguments.word_list is None:
        for word, band in learner_words():
            print(f"{word}\t{band}")
        return
    if arguments.seed is None or arguments.count is None:
        parser.error("--from needs --seed and a count")
    words = written_words(read_word_list(arguments.word_list), arguments.count, arguments.seed, wordnet_adjectives())
    print("\n".join(words))


if __name__ == "__main__":
    main()
