"""Which of FreeDict's senses are shipped, and under which part of speech.

FreeDict fills in headwords that Apertium's lexicon lacks. A sense of it is
shipped only where another source confirms it, not merely where none
contradicts it: Apertium's bilingual transducer pairs the two words (in
either direction), or the Spanish-English FreeDict gives the headword among
the Spanish word's translations. In the second case every word of the sense
must also pass hunspell (the two FreeDict directions share their slips:
"pobrezo"), and where Apertium knows the Spanish word in that part of speech,
one of its English words must be the headword or a WordNet synonym of it
("acción" is no "accomplishment": Apertium's "action" is another meaning)."""
import collections
import os

from order import not_led_by_vulgar
from sources.apertium_analysers import INFINITIVE, spanish_parts_of_speech
from sources.freedict import plain
from sources.hunspell import hunspell_accepts
from style import POS_ORDER, POS_TEXT


def trusted_freedict(senses_of, reverse, pairs, wordnet, counts):
    """{headword: [(abbreviation, [sense, ...]), ...]} of FreeDict's confirmed
    senses. senses_of and reverse are the two FreeDict directions as
    sources.freedict reads them, pairs Apertium's translation_pairs(), wordnet
    WordNet's (synsets, similar synsets), counts WordNet's sense counts."""
    by_pair = pairs_by_plain_spelling(pairs)
    confirmed = confirmed_senses(senses_of, reverse, by_pair)
    unconfirmed = {s for kept in confirmed.values() for s, _, by in kept if not by}
    return labelled_entries(confirmed, by_pair, wordnet, counts, spanish_parts_of_speech(unconfirmed),
                            hunspell_accepts({w for s in unconfirmed for w in s.split()}))


def pairs_by_plain_spelling(pairs):
    """{(English lemma, Spanish lemma without accents): {(Spanish lemma, part
    of speech), ...}} of Apertium's pairs, to match FreeDict's senses whose
    accents it lost."""
    by_pair = collections.defaultdict(set)
    for english, spanish, pos in pairs:
        by_pair[(english, plain(spanish.lower()))].add((spanish, pos))
    return by_pair


def confirmed_senses(senses_of, reverse, by_pair):
    """{headword: [(sense as spelled, {part of speech, ...} or None, confirmed
    by Apertium)]}: the senses Apertium pairs with the headword, spelled and
    labelled as Apertium has them, and those the Spanish-English FreeDict
    translates into the headword, spelled as it spells them (FreeDict lost
    accents and spaces)."""
    confirmed = {}
    for word, senses in senses_of.items():
        kept = []
        for sense in senses:
            by_apertium = by_pair.get((word, plain(sense)), set())
            spelled, english = reverse.get(plain(sense), (None, set()))
            if by_apertium:
                spanish = sorted(by_apertium)[0][0]
                kept.append((spanish, {pos for s, pos in by_apertium if s == spanish}, True))
            elif word in english:
                kept.append((spelled, None, False))
        if kept:
            confirmed[word] = kept
    return confirmed


def labelled_entries(confirmed, by_pair, wordnet, counts, spanish_pos, spelled_right):
    """{headword: [(abbreviation, [sense, ...]), ...]} of the confirmed senses.
    A sense only the Spanish-English FreeDict confirms is kept where its every
    word is in spelled_right and Apertium agrees (see this module's note); its
    part of speech is one that WordNet knows for the headword and the Spanish
    word can be (spanish_pos: {sense: {part of speech, ...}}). Each sense goes
    under the one of its parts of speech that WordNet counts most; a sense
    with none is left out, and so is an entry with no sense left."""
    synsets, linked = wordnet
    apertium_english = collections.defaultdict(set)  # (Spanish without accents, part of speech) -> English
    for (english, spanish), targets in by_pair.items():
        for _, pos in targets:
            apertium_english[(spanish, pos)].add(english)

    def related(word, other, pos):
        own = {s for s in synsets.get(word, ()) if s[0] == pos}
        near = own.union(*(linked[s] for s in own))
        return any(s in near for s in synsets.get(other, ()))

    def apertium_agrees(word, spanish, pos):
        english = apertium_english.get((spanish, pos))
        return not english or word in english or any(related(word, e, pos) for e in english)

    entries = {}
    for word, kept in confirmed.items():
        wordnet_pos = {pos for pos, _ in synsets.get(word, ())}
        by_pos = collections.defaultdict(list)
        for sense, parts, by_apertium in kept:
            if not by_apertium:
                if not all(w in spelled_right for w in sense.split()):
                    continue
                parts = wordnet_pos & spanish_pos[sense]
                if not parts and "adj" in spanish_pos[sense] and "n" in wordnet_pos:
                    parts = {"n"}  # an adjective used as a noun ("un sueco", "el acusado")
                if "vblex" in parts and INFINITIVE.match(sense.split()[0]):
                    parts = {"vblex"}  # "anular" is rarely the adjective
                parts = {p for p in parts if apertium_agrees(word, plain(sense), p)}
            for pos in sorted(parts, key=lambda p: (-counts.get((word, p), 0), POS_ORDER.get(p, 99)))[:1]:
                if pos in POS_TEXT and sense not in by_pos[pos]:
                    by_pos[pos].append(sense)
        if by_pos:
            order = sorted(by_pos, key=lambda p: (-counts.get((word, p), 0), POS_ORDER[p]))
            entries[word] = [(POS_TEXT[pos], not_led_by_vulgar(by_pos[pos], ())) for pos in order]
    return entries


# Senses for the words Apertium and FreeDict lack, by agreement of Wiktionary
# (both directions) with the Spanish wordnet. Wiktionary only confirms and
# orders: the Spanish word shipped is the Spanish wordnet's spelling.
# Judged samples (tools/dictionary/samples/, 100 words a rule, ranks
# 5,001-30,000): rule (a) 82 right, 16 weak, 2 wrong; rule (b) 87/10/3.
# Either source alone is 14-18% wrong and ships nothing.
WORDNET_TOP_SENSES = 3
# At most this many agreed senses of a part of speech are shipped: the later
# ones are the regional and rarer words.
AGREED_SENSES_KEPT = 3
# English words given no sense however the sources agree: slurs, whose
# translations would be slurs too and the style has no label to mark them.
NO_SENSES = {"nigger", "niggers", "nigga", "niggas", "faggot", "faggots", "fag", "fags", "kike", "spic", "chink",
             "wetback", "wetbacks", "gook", "gooks", "dyke", "tranny", "retard", "retards"}
FALSE_FRIENDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "false_friends.tsv")


def fold_accents(text):
    """Lower case without accents, to match Spanish words across sources."""
    return text.lower().translate(str.maketrans("áéíóúü", "aeiouu"))


def read_false_friends(path=FALSE_FRIENDS):
    """{(English lemma, Spanish word without accents)} of the pairs that
    sources agree on while the Spanish word means something else."""
    pairs = set()
    for line in open(path, encoding="utf-8"):
        if line.strip() and not line.startswith("#"):
            english, spanish = line.rstrip("\n").split("\t")[:2]
            pairs.add((english, fold_accents(spanish)))
    return pairs


def agreed_spanish(lemma, wiktionary_senses, reverse, wordnet_senses, false_friends=frozenset(),
                   frequency=lambda word: 0):
    """The Spanish words that sources agree on for an English lemma in one
    part of speech, in Wiktionary's sense order (Spanish frequency, a
    callable, breaks ties), spelled as the Spanish wordnet spells them.

    A word is agreed where (a) it is in Wiktionary's first sense and in
    WordNet's first sense (the Spanish wordnet's lemmas of it), (b)
    Wiktionary English->Spanish, Wiktionary Spanish->English (reverse: the
    Spanish words whose entry gives the lemma) and one of WordNet's three
    most frequent senses all give it, or (c) Wiktionary in one direction and
    one of WordNet's three most frequent senses give it. Within a Wiktionary
    sense, words agreed by (a) or (b) go before those agreed by (c) alone;
    words only the reverse direction gives come last. wiktionary_senses:
    [[Spanish word, ...] of each sense]; wordnet_senses: [[Spanish lemma,
    ...] of each synset], most frequent first. Pairs of false_friends are
    never agreed, nor a word the Spanish wordnet spells otherwise than
    Wiktionary does (it lost accents: "rufian"). At most AGREED_SENSES_KEPT
    words."""
    if lemma in NO_SENSES:
        return []
    spellings = collections.defaultdict(set)  # word without accents -> the Spanish wordnet's spellings
    for synset in wordnet_senses[:WORDNET_TOP_SENSES]:
        for spanish in synset:
            spellings[fold_accents(spanish)].add(spanish)
    first_synset = {fold_accents(w) for w in wordnet_senses[0]} if wordnet_senses else set()
    confirmed_back = {fold_accents(w) for w in reverse}
    agreed = {}

    def agree(word, sense_number, by_two_only, position):
        folded = fold_accents(word)
        spelled = next((w for w in sorted(spellings.get(folded, ())) if w.lower() == word.lower()), None)
        if spelled and (lemma, folded) not in false_friends and spelled not in agreed:
            agreed[spelled] = (sense_number, by_two_only, -frequency(spelled), position)

    for sense_number, translations in enumerate(wiktionary_senses):
        for position, word in enumerate(translations):
            folded = fold_accents(word)
            by_first_senses = sense_number == 0 and folded in first_synset
            by_three = folded in confirmed_back
            agree(word, sense_number, not (by_first_senses or by_three), position)
    for position, word in enumerate(reverse):
        agree(word, len(wiktionary_senses), True, position)
    return sorted(agreed, key=agreed.get)[:AGREED_SENSES_KEPT]


def well_spelled_first(senses, accepted):
    """The agreed senses of a part of speech, those whose every word hunspell
    accepts first; the others are dropped where one is accepted, since both
    sources share misspellings and rare regional words ("losa, valdosa",
    "semental, potro, cojudo"). A lone sense hunspell lacks stays: it knows
    few learned words ("butano", "cardiología")."""
    kept = [s for s in senses if all(w in accepted for w in s.split())]
    return kept or senses[:1]
