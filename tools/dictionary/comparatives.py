"""Entries for the comparatives and superlatives in "-er" and "-est" that the
English generator does not spell ("stupider", "stupidest", "crazier"): the
look-up has no rule for these endings, so a form of the everyday word list
whose look-up reaches neither itself nor a stem gets an entry that points
to its adjective, as the generated ones do ("Stupidest: superl. de stupid:
estúpido.")."""
from lookup import landings
from style import POS_TEXT, capitalised, compose, first_sense

# (ending, label, the endings a base may have in its place), likeliest first:
# "crazier" is of "crazy", "finer" of "fine", "bigger" of "big".
ENDINGS = [("iest", "superl.", ["y"]), ("ier", "comp.", ["y"]),
           ("est", "superl.", ["", "e", "undouble"]), ("er", "comp.", ["", "e", "undouble"])]


def bases(word):
    """[(base, label)] that the word may be the comparative or superlative of."""
    for ending, label, replacements in ENDINGS:
        if word.endswith(ending) and len(word) > len(ending) + 2:
            rest = word[:-len(ending)]
            found = []
            for replacement in replacements:
                if replacement == "undouble":
                    if len(rest) > 3 and rest[-1] == rest[-2] and rest[-1] not in "aeiouls":
                        found.append(rest[:-1])
                else:
                    found.append(rest + replacement)
            return [(base, label) for base in found]
    return []


def adjective_sense(translation):
    return first_sense(translation, POS_TEXT["adj"])


def comparative_entries(entries, everyday_words, wordnet_lemmas):
    """{lower-case form: (headword, translation)} of the comparatives and
    superlatives above that entries ({lower-case headword: (headword,
    translation)}) lack; a word WordNet has as a word of its own is left
    out ("polisher" is no comparative of "Polish")."""
    candidates = {}
    for word in sorted(everyday_words):
        if word in entries or word in wordnet_lemmas or not word.isalpha():
            continue
        for base, label in bases(word):
            if base in entries and adjective_sense(entries[base][1]):
                candidates[word] = (base, label)
                break
    landed = landings([h for h, _ in entries.values()], sorted(candidates))
    return {word: (capitalised(word), compose([("%s de %s:" % (label, base), [adjective_sense(entries[base][1])])]))
            for word, (base, label) in candidates.items() if not landed[word][1]}
