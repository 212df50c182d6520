"""Rules that give a missing English word one Spanish sense from the new
sources. A rule takes the word's readings ([(lemma, pos)], see
missing_words.py), the sources' lookups (source_lookups.py), WordNet and the
Spanish frequencies, and gives (lemma, pos, Spanish word) or None."""
import collections

import source_lookups

# Sources counted as independent of each other when they agree.
INDEPENDENT = ["wiktionary", "es-en", "wordnet-top3", "apertium", "freedict"]


def agreed_words(lookups, lemma, pos, names=INDEPENDENT):
    """{Spanish word (folded): {source, ...}} of the words two or more of the
    named sources give for the lemma in the part of speech."""
    by_word = collections.defaultdict(set)
    for name in names:
        for word in lookups[name](lemma, pos):
            by_word[source_lookups.fold(word)].add(name)
    return {word: sources for word, sources in by_word.items() if len(sources) >= 2}


def spelled(lookups, lemma, pos, folded):
    """A folded Spanish word as an accented source spells it."""
    for name in ("wiktionary", "wordnet-any", "es-en", "apertium", "freedict"):
        for word in lookups[name](lemma, pos):
            if source_lookups.fold(word) == folded:
                return word
    return folded


# Spanish word) or None.

def wiktionary_confirmed_by_wordnet(word_readings, lookups, wordnet, frequency):
    """The first Wiktionary translation that the Spanish wordnet has in one
    of the word's three most frequent synsets of that part of speech."""
    for lemma, pos in word_readings:
        top3 = {source_lookups.fold(w) for w in lookups["wordnet-top3"](lemma, pos)}
        for spanish in lookups["wiktionary"](lemma, pos):
            if source_lookups.fold(spanish) in top3:
                return lemma, pos, spanish
    return None


def wordnet_first_confirmed_by_es_en(word_readings, lookups, wordnet, frequency):
    """The most common Spanish lemma of the word's first WordNet sense (of
    its most counted part of speech) whose Wiktionary Spanish entry gives
    the English word."""
    for lemma, pos in word_readings[:1]:
        reverse = {source_lookups.fold(w) for w in lookups["es-en"](lemma, pos)}
        for spanish in lookups["wordnet-first"](lemma, pos):
            if source_lookups.fold(spanish) in reverse:
                return lemma, pos, spanish
    return None


def sense_order(lookups, wordnet, frequency, lemma, pos, words):
    """Spanish words ordered by the first WordNet sense that has them (by
    WordNet's order, most frequent first), then by Spanish frequency."""
    senses = wordnet.of(lemma, pos)

    def key(folded):
        rank = next((i for i, s in enumerate(senses) if folded in {source_lookups.fold(w) for w in s.spanish}),
                    len(senses))
        return rank, -frequency.count(spelled(lookups, lemma, pos, folded), pos)
    return sorted(words, key=key)


def two_sources_agree(word_readings, lookups, wordnet, frequency):
    """Any two independent sources agree; the agreed word of the earliest
    reading, ordered by WordNet sense, then Spanish frequency."""
    for lemma, pos in word_readings:
        agreed = agreed_words(lookups, lemma, pos)
        if agreed:
            best = sense_order(lookups, wordnet, frequency, lemma, pos, agreed)[0]
            return lemma, pos, spelled(lookups, lemma, pos, best)
    return None


def two_sources_agree_wiktionary_order(word_readings, lookups, wordnet, frequency):
    """As two_sources_agree, but the agreed word that Wiktionary's sense
    order puts first (where Wiktionary has one)."""
    for lemma, pos in word_readings:
        agreed = agreed_words(lookups, lemma, pos)
        if agreed:
            for spanish in lookups["wiktionary"](lemma, pos):
                if source_lookups.fold(spanish) in agreed:
                    return lemma, pos, spanish
            best = sense_order(lookups, wordnet, frequency, lemma, pos, agreed)[0]
            return lemma, pos, spelled(lookups, lemma, pos, best)
    return None


def uncontradicted(name, lookups, lemma, pos):
    """No other source has a word for the lemma in this part of speech."""
    others = [n for n in INDEPENDENT if n != name and not (name.startswith("wordnet") and n.startswith("wordnet"))]
    return not any(lookups[n](lemma, pos) for n in others)


def without_agreement(rule):
    """The rule, for words no two sources agree on."""
    def alone(word_readings, lookups, wordnet, frequency):
        if two_sources_agree(word_readings, lookups, wordnet, frequency):
            return None
        return rule(word_readings, lookups, wordnet, frequency)
    alone.__doc__ = rule.__doc__ + " Only where no two sources agree."
    return alone


def wiktionary_alone_for(parts_of_speech):
    def rule(word_readings, lookups, wordnet, frequency):
        for lemma, pos in word_readings[:1]:
            words = lookups["wiktionary"](lemma, pos)
            if pos in parts_of_speech and words and uncontradicted("wiktionary", lookups, lemma, pos):
                return lemma, pos, words[0]
        return None
    rule.__doc__ = ("Wiktionary's first translation of the word's first reading, a %s, where no other "
                    "source has a word for it." % "/".join(sorted(parts_of_speech)))
    return rule


def wordnet_first_sense_alone(minimum_count):
    def rule(word_readings, lookups, wordnet, frequency):
        for lemma, pos in word_readings[:1]:
            senses = wordnet.of(lemma, pos)
            words = lookups["wordnet-first"](lemma, pos)
            if senses and senses[0].count >= minimum_count and words and \
                    uncontradicted("wordnet-first", lookups, lemma, pos):
                return lemma, pos, words[0]
        return None
    rule.__doc__ = ("The most common Spanish lemma of the first WordNet sense of the word's first reading, "
                    "where that sense's count is %d or more and no other source has a word for it."
                    % minimum_count)
    return rule


def wiktionary_first_sense_in_wordnet_first_sense(word_readings, lookups, wordnet, frequency):
    """The first translation of Wiktionary's first sense (in the part of
    speech of the word's first reading) that the Spanish wordnet has in the
    word's first WordNet sense."""
    for lemma, pos in word_readings[:1]:
        first_sense = lookups["wiktionary-first-sense"](lemma, pos)
        wordnet_first = {source_lookups.fold(w) for w in lookups["wordnet-first"](lemma, pos)}
        for spanish in first_sense:
            if source_lookups.fold(spanish) in wordnet_first:
                return lemma, pos, spanish
    return None


def three_sources_agree(word_readings, lookups, wordnet, frequency):
    """Wiktionary English->Spanish, Wiktionary Spanish->English and the
    Spanish wordnet (the word's three most frequent senses) all give the
    Spanish word for the word's first reading; the first such word in
    Wiktionary's order."""
    for lemma, pos in word_readings[:1]:
        reverse = {source_lookups.fold(w) for w in lookups["es-en"](lemma, pos)}
        top3 = {source_lookups.fold(w) for w in lookups["wordnet-top3"](lemma, pos)}
        for spanish in lookups["wiktionary"](lemma, pos):
            if source_lookups.fold(spanish) in reverse & top3:
                return lemma, pos, spanish
    return None


def wiktionary_and_another_source(word_readings, lookups, wordnet, frequency):
    """Wiktionary (either direction: one source) and another source (the
    Spanish wordnet's three most frequent senses, Apertium, FreeDict) agree
    on the word's first reading; the first such word in Wiktionary's order,
    then by WordNet sense and Spanish frequency."""
    for lemma, pos in word_readings[:1]:
        wiktionary = [w for w in lookups["wiktionary"](lemma, pos) + lookups["es-en"](lemma, pos)]
        others = {source_lookups.fold(w) for n in ("wordnet-top3", "apertium", "freedict") for w in lookups[n](lemma, pos)}
        for spanish in wiktionary:
            if source_lookups.fold(spanish) in others:
                return lemma, pos, spanish
    return None


def wordnet_monosemous(word_readings, lookups, wordnet, frequency):
    """The Spanish wordnet's lemma for a word WordNet gives one sense alone
    (one synset over all parts of speech): one another source also gives,
    else the most common Spanish lemma, the English word itself last."""
    for lemma, pos in word_readings[:1]:
        if sum(len(wordnet.of(lemma, p)) for p in source_lookups.POS) != 1:
            return None
        words = lookups["wordnet-first"](lemma, pos)
        others = {source_lookups.fold(w) for n in ("wiktionary", "es-en", "apertium", "freedict")
                  for w in lookups[n](lemma, pos)}
        ranked = sorted(words, key=lambda w: (source_lookups.fold(w) not in others, w.lower() == lemma))
        if ranked:
            return lemma, pos, ranked[0]
    return None


# Rules that read an irregular form ("rung", "shied") through its base first.
BASE_FIRST_RULES = {"wiktionary-first-sense-in-wordnet-first-sense", "three-sources-agree",
                    "wiktionary-and-another-source"}

RULES = {
    "wiktionary-confirmed-by-wordnet-top3": wiktionary_confirmed_by_wordnet,
    "wordnet-first-confirmed-by-es-en": wordnet_first_confirmed_by_es_en,
    "two-sources-agree": two_sources_agree,
    "two-sources-agree-wiktionary-order": two_sources_agree_wiktionary_order,
    "wiktionary-alone-nouns": without_agreement(wiktionary_alone_for({"n"})),
    "wiktionary-alone-other": without_agreement(wiktionary_alone_for({"v", "adj", "adv"})),
    "wordnet-first-alone-count-3": without_agreement(wordnet_first_sense_alone(3)),
    "wordnet-first-alone-count-1": without_agreement(wordnet_first_sense_alone(1)),
    "wiktionary-first-sense-in-wordnet-first-sense": wiktionary_first_sense_in_wordnet_first_sense,
    "three-sources-agree": three_sources_agree,
    "wiktionary-and-another-source": wiktionary_and_another_source,
    "wordnet-monosemous": wordnet_monosemous,
}

