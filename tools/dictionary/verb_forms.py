"""Entries for "-s", "-ed" and "-ing" forms whose look-up reaches a base entry
led by another part of speech ("dusted" showed "Dust: s. polvo; v. quitar el
polvo."): the form gets an entry of its own that opens on the base entry's
own verb senses ("Dusted: pret. y p.p. de to dust: quitar el polvo."), so
that a verb form shows a verb first. No sense is added: the senses are the
base entry's. An "-s" form gets one only where neither the base entry nor
WordNet has the base or the form as a noun, as otherwise it may well be a
plural ("names", "strays", "shorts")."""
from lookup import bases_reached
from missing import form_label
from style import POS_TEXT, capitalised, compose, composed_groups

VERB = POS_TEXT["vblex"]
NOUN = POS_TEXT["n"]
FORM_ENDINGS = ("s", "ed", "ing")


def verb_form_entry(word, base, base_translation, nouns=frozenset()):
    """The entry of the "-s"/"-ed"/"-ing" form word of base, or None where the
    base entry opens on its verb or has none, or where an "-s" form may be a
    plural: the base entry has a noun, or nouns (WordNet's) has the base or
    the form."""
    groups = composed_groups(base_translation)
    verbs = next((senses for abbreviation, senses in groups if abbreviation == VERB), None)
    label = form_label(word, "v") if word.endswith(FORM_ENDINGS) else None
    if not verbs or not label or groups[0][0] == VERB:
        return None
    if word.endswith("s") and (any(abbreviation == NOUN for abbreviation, _ in groups) or base in nouns
                               or word in nouns):
        return None
    return compose([("%s de to %s:" % (label, base), verbs)])


def verb_form_entries(entries, words, other_forms=(), nouns=frozenset(), reach=bases_reached):
    """{lower-case form: (headword, translation)} for the words (lower case)
    that entries ({lower-case headword: (headword, translation)}) lack and
    whose look-up reaches a base entry as above, and for the lower-case
    words of other_forms that do so where that base is one of the words.
    nouns: the lemmas WordNet has as nouns; reach(entries, words): {word:
    base entry its look-up reaches}, the program's look-up."""
    listed = set(words)
    others = {w for w in other_forms if w.isalpha() and w.islower()}
    candidates = sorted({w for w in listed | others if w not in entries and w.endswith(FORM_ENDINGS)})
    new = {}
    for word, base in reach(entries, candidates).items():
        reached = word in listed or base in listed
        text = verb_form_entry(word, base, entries[base][1], nouns) if reached else None
        if text:
            new[word] = (capitalised(word), text)
    return new
