"""How the sources' senses become the dictionary's entries: Apertium's lexicon
words first, their senses led as the hand-written supplement leads them;
FreeDict's trusted senses (trust.py) for headwords the lexicon lacks; the
supplement over everything; last, for frequent words all these miss, the
senses Wiktionary and the Spanish wordnet agree on (trust.agreed_spanish)."""
import collections

from order import TAGS, order_parts_of_speech
from sources.freedict import SPANISH_SENSE
from style import HEADWORD_WIDTH, POS_ABBREVIATIONS, POS_TEXT, capitalised, compose, merge_abbreviations


def lead_as_supplement(lexicon, supplement):
    """Where a hand-written entry overrides a lexicon word, the lexicon's
    senses lead with the entry's first sense of each part of speech, so that
    the forms made from the lexicon agree with it ("Stood: pret. de to stand:
    estar de pie", as "Stand: v. estar de pie")."""
    parts = {text: pos for pos, text in reversed(POS_ABBREVIATIONS)}
    for word, (_, translation) in supplement.items():
        for group in translation.rstrip(".").split("; "):
            abbreviation, _, senses = group.partition(" ")
            pos = parts.get(abbreviation)
            first = senses.split(", ")[0]
            if word in lexicon and pos in lexicon[word] and SPANISH_SENSE.match(first):
                found = [s for s in lexicon[word][pos] if s[0] == first]
                rest = [s for s in lexicon[word][pos] if s[0] != first]
                if found or pos != "n":  # a noun's plural is generated from its tags
                    lexicon[word][pos] = (found or [(first, lexicon[word][pos][0][1])]) + rest


def lexicon_groups(lexicon, counts, tagged):
    """{headword: [(abbreviation, [sense, ...]), ...]} of the lexicon's words
    that fit the headword width, their parts of speech in order
    (order_parts_of_speech; tagged: {word: (lemma, part of speech)} by the
    English tagger)."""
    groups = {}
    for lemma, entry in lexicon.items():
        if len(lemma) <= HEADWORD_WIDTH:
            pos_order = order_parts_of_speech(lemma, entry, counts, tagged.get(lemma, ("", ""))[1])
            groups[lemma] = merge_abbreviations(entry, pos_order)
    return groups


def headwords(groups, supplement):
    """{lower-case headword: headword as the dictionary spells it}."""
    spelled = {w: capitalised(w) for w in groups}
    spelled.update({w: h for w, (h, _) in supplement.items()})
    return spelled


def leading_abbreviations(groups, supplement):
    """{lower-case headword: the abbreviation its translation starts with}."""
    leading = {w: g[0][0] for w, g in groups.items()}
    leading.update({w: translation.split(" ", 1)[0] for w, (_, translation) in supplement.items()})
    return leading


def add_freedict(groups, freedict, inflected):
    """Adds FreeDict's entries for the headwords the lexicon lacks. FreeDict's
    entries for forms of the lexicon's words ("minutes") are other senses than
    the form's; the look-up reaches the base word."""
    for word, senses in freedict.items():
        if word not in groups and word not in inflected and len(word) <= HEADWORD_WIDTH:
            groups[word] = senses


def composed_entries(groups, supplement):
    """{lower-case headword: (headword, translation)}: each entry's groups
    composed into one translation, and the supplement's entries over them."""
    entries = {}
    for word, word_groups in groups.items():
        text = compose(word_groups)
        if text and len(word) <= HEADWORD_WIDTH:
            entries[word] = (capitalised(word), text)
    entries.update(supplement)
    return entries


def agreed_groups(missing, readings_of, agreed_of, pos_order, existing):
    """New entries' groups for the missing words: ({lemma: [(abbreviation,
    [sense, ...])]}, {form: Reading}). readings_of(word) gives a word's
    readings (missing.readings), agreed_of(lemma, pos) the agreed Spanish
    words, pos_order(lemma, parts) the order of a lemma's parts of speech;
    existing holds the dictionary's lower-case headwords.

    The word's first reading the sources agree on decides: its first
    reading, or a later one where the word is no "-ed" or "-ing" form (a
    noun of a word read mostly as a verb, "usher", serves better than the
    neighbour the word reaches without it; a verb form must not open on a
    noun). Read as itself, the word gets every part of speech the sources
    agree on. Read as a regular form ("aphids"), its base gets that part of
    speech alone, unless the base is a headword already (its entry stays as
    it is) or the form is irregular (the forms' business)."""
    senses = collections.defaultdict(dict)  # lemma -> {pos: [Spanish word, ...]}
    forms = {}
    for word in missing:
        found = readings_of(word)
        agreed = [r for r in found if agreed_of(r.lemma, r.pos)]
        if not agreed or agreed[0] != found[0] and word.endswith(("ed", "ing")):
            continue
        first = agreed[0]
        if first.lemma == word:
            for reading in found:
                if reading.lemma == word and agreed_of(word, reading.pos):
                    senses[word][reading.pos] = agreed_of(word, reading.pos)
        elif first.label and first.lemma not in existing:
            senses[first.lemma][first.pos] = agreed_of(first.lemma, first.pos)
            forms[word] = first
    groups = {lemma: [(POS_TEXT[TAGS[pos]], by_pos[pos]) for pos in pos_order(lemma, list(by_pos))]
              for lemma, by_pos in senses.items()}
    return groups, forms


def form_groups(form, reading, groups):
    """A form's own entry ("Scuttling: ger. de to scuttle: barrenar."), with
    the first sense of its base's part of speech."""
    first = next(senses[0] for abbreviation, senses in groups[reading.lemma]
                 if abbreviation == POS_TEXT[TAGS[reading.pos]])
    base = ("to " if reading.pos == "v" else "") + reading.lemma
    return [("%s de %s:" % (reading.label, base), [spanish_plural(first) if reading.label == "pl." else first])]


PREPOSITIONS = {"de", "del", "a", "al", "en", "con", "para", "por", "sin"}


def spanish_plural(sense):
    """The plural of a Spanish noun by the regular rules ("cadáver":
    "cadáveres", "pinzón": "pinzones", "luz": "luces", "bota de lluvia":
    "botas de lluvia"); the sense as it is where the rules are unsure (a
    second word that may need to agree, a final "-en" whose stress moves)."""
    words = sense.split(" ")
    if len(words) > 1 and words[1] not in PREPOSITIONS:
        return sense
    word, accented = words[0], "áéíóú"
    plain = word[:-2] + word[-2].translate(str.maketrans(accented, "aeiou")) + word[-1] if len(word) > 1 else word
    if word[-1] in "aeiouáéó":
        plural = word + "s"
    elif word[-1] == "z":
        plural = word[:-1] + "ces"
    elif word[-1] in "ns" and len(word) > 1 and word[-2] in accented:
        plural = plain + "es"
    elif word[-1] in "ldrjy":
        plural = word + "es"
    else:
        return sense  # "crisis", "joven", "robot": left as the lemma
    return " ".join([plural] + words[1:])


def needs_own_entry(reading, groups):
    """Whether a form's look-up would show its base's entry led by another
    part of speech than the form's ("slugged" must not open on "s. bala")."""
    return groups[reading.lemma][0][0] != POS_TEXT[TAGS[reading.pos]]
