"""Entries for "-ed" and "-ing" forms whose look-up reaches a base entry led
by another part of speech ("dusted" showed "Dust: s. polvo; v. quitar el
polvo."): the form gets an entry of its own that opens on the base entry's
own verb senses ("Dusted: pret. y p.p. de to dust: quitar el polvo."), so
that a verb form shows a verb first. No sense is added: the senses are the
base entry's. Words ranked in the first 5,000 keep their look-up."""
from lookup import bases_reached
from missing import form_label
from style import POS_TEXT, capitalised, compose, composed_groups

VERB = POS_TEXT["vblex"]
FORM_ENDINGS = ("ed", "ing")


def verb_form_entry(word, base, base_translation):
    """The entry of the "-ed"/"-ing" form word of base, or None where the
    base entry opens on its verb or has none."""
    groups = composed_groups(base_translation)
    verbs = next((senses for abbreviation, senses in groups if abbreviation == VERB), None)
    label = form_label(word, "v") if word.endswith(FORM_ENDINGS) else None
    if not verbs or not label or groups[0][0] == VERB:
        return None
    return compose([("%s de to %s:" % (label, base), verbs)])


def verb_form_entries(entries, words):
    """{lower-case form: (headword, translation)} for the words (lower case)
    that entries ({lower-case headword: (headword, translation)}) lack and
    whose look-up reaches a base entry as above."""
    candidates = [w for w in words if w not in entries and w.endswith(FORM_ENDINGS)]
    new = {}
    for word, base in bases_reached(entries, candidates).items():
        text = verb_form_entry(word, base, entries[base][1])
        if text:
            new[word] = (capitalised(word), text)
    return new
