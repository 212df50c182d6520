"""Entries for regular forms that readers meet as words of their own, where
the look-up's ending rules would show the base and its note instead:

- an "-ing" or "-ed" form that WordNet counts often as an adjective gets the
  adjective's agreed senses first, then the form's reading ("Devastating:
  adj. devastador; ger. de to devastate: devastar.");
- an "-ing" or "-ed" form whose base entry has no verb sense, which would
  show a noun for a verb form ("slugged": "Slug: s. babosa."), gets the
  word's own agreed senses as a noun or adjective ("Fatigued: adj.
  fatigado.") or else the form's reading with the base's agreed verb sense
  ("Slugged: pret. y p.p. de to slug: aporrear.");
- an "-ly" adverb whose sources agree on a Spanish adverb other than the
  base's first adjective sense + "mente" (and not that one) gets them ("Securely: adv.
  firmemente, con seguridad." rather than "seguramente", which means
  "probably").

Only words the look-up takes to their base with a note get such an entry;
the words whose look-up is right today keep it (words the frequency list
ranks in the first 5,000 are left alone)."""
from forms import participial_adjective
from lookup import bases_reached
from missing import form_label
from style import POS_TEXT, capitalised, compose, first_sense
from trust import fold_accents

ADJECTIVE = POS_TEXT["adj"]
ADVERB = POS_TEXT["adv"]
VERB = POS_TEXT["vblex"]


def mente_adverb(adjective):
    """The Spanish adverb the "+ mente" note builds from an adjective:
    the feminine of an "-o" adjective ("seguro": "seguramente")."""
    word = adjective.split(" ")[0]
    return (word[:-1] + "a" if word.endswith("o") else word) + "mente"


def participle_entry(word, base_translation, base, adjectives, counts):
    """The entry of an "-ing"/"-ed" form read mostly as an adjective, or None."""
    if not participial_adjective(word, base, counts):
        return None
    groups = [(ADJECTIVE, adjectives)]
    verb = first_sense(base_translation, VERB)
    if verb:
        groups.append(("%s de to %s:" % (form_label(word, "v"), base), [verb]))
    return compose(groups)


def off_noun_entry(word, base, own_senses, verb_senses):
    """The entry of an "-ing"/"-ed" form whose base entry has no verb sense:
    the word's own agreed senses (own_senses: [(abbreviation, [sense, ...])]),
    then the form's reading where the base has an agreed verb sense; None
    where neither is known."""
    groups = [(a, senses) for a, senses in own_senses if senses]
    if verb_senses:
        groups.append(("%s de to %s:" % (form_label(word, "v"), base), verb_senses[:1]))
    return compose(groups) if groups else None


def adverb_entry(adverbs, base_translation):
    """The entry of an "-ly" adverb whose "+ mente" reading the sources do
    not give, or None."""
    adjective = first_sense(base_translation, ADJECTIVE)
    if not adjective or fold_accents(mente_adverb(adjective)) in {fold_accents(a) for a in adverbs}:
        return None
    return compose([(ADVERB, adverbs)])


def add_adjective_readings(entries, new, words, agreed_of, counts):
    """Adds to new ({lower-case headword: (headword, translation)}) the
    entries above for the words (lower case, ranks past 5,000) that neither
    entries nor new have; agreed_of(lemma, pos) gives the agreed senses.
    Returns the words given an entry."""
    candidates = [w for w in words if w not in entries and w not in new and w.endswith(("ing", "ed", "ly"))]
    all_entries = dict(entries, **new)
    added = set()
    for word, base in bases_reached(all_entries, candidates).items():
        translation = all_entries[base][1]
        if word.endswith("ly"):
            adverbs = agreed_of(word, "adv")
            text = adverb_entry(adverbs, translation) if adverbs else None
        elif first_sense(translation, VERB) is None:
            own = [(POS_TEXT[pos], agreed_of(word, pos)) for pos in ("adj", "n")]
            text = off_noun_entry(word, base, own, agreed_of(base, "v"))
        else:
            adjectives = agreed_of(word, "adj")
            text = participle_entry(word, translation, base, adjectives, counts) if adjectives else None
        if text:
            new[word] = (capitalised(word), text)
            added.add(word)
    return added
