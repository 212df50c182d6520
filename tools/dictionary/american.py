"""American spellings ("color", "center", "gray", "organize") of the
dictionary's British-spelled words, added where the American word list has
them and the dictionary lacks them."""
import re

from style import capitalised

BRITISH_ENDING = re.compile(r"(?<=[a-z]{2})is(e|ed|es|ing|ation|ations|er|ers)$")
BRITISH_SPELLINGS = [  # (British, American) spellings of a word's part
    (re.compile(r"our(s|ed|ing|ite|ites|able|hood|hoods)?$"), r"or\1"),
    (re.compile(r"(?<=[bcdfghklmnpstvz])re(s|d)?$"), r"er\1"),
    (re.compile(r"^grey"), "gray"),
    (re.compile(r"ogue(s)?$"), r"og\1"),
    (re.compile(r"ence(s)?$"), r"ense\1"),
    (re.compile(r"ll(ed|ing|er|ers)$"), r"l\1"),
    (re.compile(r"llery$"), "lry"),
    (re.compile(r"yse(d|r|rs)?$"), r"yze\1"),  # analyse, paralysed ("analyses" is also a plural of "analysis")
    (re.compile(r"^pyjama"), "pajama"),
    (re.compile(r"^(m|sm)oul"), r"\1ol"),  # mould, moult, smoulder
    (re.compile(r"(h|an|p|gyn|leuk|septic)ae"), r"\1e"),  # haemorrhage, anaemic, paediatric
    (re.compile(r"^(f|)oe|(rrh|man)oe"), r"\1\2e"),  # foetus, oestrogen, diarrhoea, manoeuvre
    (re.compile(r"^programme"), "program"),
    (re.compile(r"^plough"), "plow"),
    (re.compile(r"^scep"), "skep"),  # sceptic, sceptical
    (re.compile(r"^aluminium"), "aluminum"),
]


def add_american_spellings(entries, american_words):
    """The lexicon spells many words the British way; adds the American
    spelling ("organize", "color", "center") where the American word list has
    it and the dictionary does not."""
    for word, (headword, translation) in list(entries.items()):
        for pattern, replacement in [(BRITISH_ENDING, r"iz\1")] + BRITISH_SPELLINGS:
            american = pattern.sub(replacement, word)
            if american == word or american in entries or american not in american_words:
                continue
            if any(lemma.endswith("ll") for lemma in re.findall(r"de (?:to )?([a-z]+):", translation)):
                continue  # "walling" is of "wall", not a British "waling"
            for british_lemma in re.findall(r"de (?:to )?([a-z]+):", translation):
                american_lemma = pattern.sub(replacement, british_lemma)
                if american_lemma in american_words:
                    translation = translation.replace("de to %s:" % british_lemma, "de to %s:" % american_lemma)
                    translation = translation.replace("de %s:" % british_lemma, "de %s:" % american_lemma)
            entries[american] = (capitalised(american), translation)
            break
