"""Entries for the irregular forms that Apertium's English generator does not
spell ("bled", "shone", "knelt", "calves", "lice"), from WordNet's exception
lists: a form whose look-up reaches neither itself nor its base gets an
entry that points to the base, as the generated forms do ("Bled: pret. y
p.p. de to bleed: sangrar.", "Calves: pl. de calf: becerros.").

Only forms of the everyday word list are taken (the exception lists also
hold foreign plurals: "bani"), and not a form that WordNet has as a word of
its own ("trivia", "kent"). WordNet does not say whether a verb form is the
past or the participle: forms in "-ing" are gerunds; a verb with one other
irregular form uses it for both ("bled", "knelt"); of a verb with several,
the forms ending in "n" or "ne" are participles ("forsaken", "foregone"),
and so is a "u" form beside an "a" one ("rung", "rang"); the others are
pasts ("forsook")."""
import collections

from lookup import landings
from merge import spanish_plural
from style import POS_TEXT, capitalised, compose, first_sense

WORDNET = "/usr/share/wordnet"
# WordNet's exception files, the part of speech of their bases, and the label
# of a form of each; verb labels are chosen by verb_labels.
EXCEPTION_FILES = [("verb.exc", "vblex"), ("noun.exc", "n")]
# Forms whose base's entry is another word: "lain" is of "lie" (yacer), not
# of the "lie" whose first sense is "mentir"; "bani", "colones" and "dui" are
# plurals of coins and of the Italian "duo".
OTHER_WORDS = {"lain", "bani", "colones", "dui"}


def read_exceptions(name, folder=WORDNET):
    """{form: [base, ...]} of one exception list, forms spelled as one word."""
    bases = collections.defaultdict(list)
    for line in open("%s/%s" % (folder, name), encoding="utf-8"):
        form, *found = line.split()
        others = [b for b in found if "_" not in b and b != form]
        if "_" not in form and others:
            bases[form].extend(others)
    return bases


def verb_labels(exceptions):
    """{(form, base): label} of each irregular verb form."""
    forms_of = collections.defaultdict(list)
    for form, bases in exceptions.items():
        for base in bases:
            forms_of[base].append(form)
    labels = {}
    for base, forms in forms_of.items():
        pasts = [f for f in forms if not f.endswith("ing")]
        for form in forms:
            if form.endswith("ing"):
                labels[(form, base)] = "ger."
            elif len(pasts) == 1:
                labels[(form, base)] = "pret. y p.p."
            else:
                beside_a = any(f != form and f.replace("a", "u") == form for f in pasts)
                labels[(form, base)] = "p.p." if form.endswith(("n", "ne")) or beside_a else "pret."
    return labels


def form_text(form, base, pos, translation, label):
    """The form's entry, or None where the base's entry has no sense of the part of speech."""
    sense = first_sense(translation, POS_TEXT[pos])
    if sense is None:
        return None
    if pos == "n":
        return compose([("pl. de %s:" % base, [spanish_plural(sense)])])
    return compose([("%s de to %s:" % (label, base), [sense])])


def irregular_form_entries(entries, everyday_words, wordnet_lemmas, exception_files=EXCEPTION_FILES,
                           read=read_exceptions):
    """{lower-case form: (headword, translation)} of the irregular forms
    above that the everyday word list has and that entries ({lower-case
    headword: (headword, translation)}) lack; wordnet_lemmas: WordNet's
    words."""
    candidates = {}  # form -> (base, pos, label)
    for name, pos in exception_files:
        exceptions = read(name)
        labels = verb_labels(exceptions) if pos == "vblex" else {}
        for form, bases in sorted(exceptions.items()):
            base = next((b for b in bases if b in entries), None)
            own_word = form in wordnet_lemmas or form in OTHER_WORDS
            if base and form not in entries and form in everyday_words and not own_word and form not in candidates:
                candidates[form] = (base, pos, labels.get((form, base), "pl."))
    landed = landings([h for h, _ in entries.values()], sorted(candidates))
    new = {}
    for form, (base, pos, label) in sorted(candidates.items()):
        if landed[form][1]:  # the look-up reaches the form or a stem of it already
            continue
        text = form_text(form, base, pos, entries[base][1], label)
        if text:
            new[form] = (capitalised(form), text)
    return new
