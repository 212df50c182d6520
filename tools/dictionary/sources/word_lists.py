"""Debian's English word lists (SCOWL: wamerican-small, wbritish-small,
wamerican, wamerican-large, wbritish-large): which generated forms and
American spellings are words, and which words of written English the
dictionary should have."""

WORD_LISTS = ["/usr/share/dict/american-english-large", "/usr/share/dict/british-english-large"]
# Plurals of "-ness" nouns are kept only where the everyday list has them.
EVERYDAY_WORD_LIST = "/usr/share/dict/american-english"
# The lists graded as common in written English (SCOWL sizes 35 and 50).
WRITTEN_WORD_LISTS = ["/usr/share/dict/american-english-small", "/usr/share/dict/british-english-small",
                      EVERYDAY_WORD_LIST]


def read_english_words():
    """The English words a generated form may be: in the large American or
    British list, and "-nesses" plurals only in the everyday one."""
    words = set()
    for path in WORD_LISTS:
        words.update(w.lower() for w in open(path, encoding="utf-8").read().split("\n") if w)
    everyday = set(open(EVERYDAY_WORD_LIST, encoding="utf-8").read().split("\n"))
    return {w for w in words if not w.endswith("nesses") or w in everyday}


def read_american_words():
    """The words of the large American list, as spelled there."""
    return {w for w in open(WORD_LISTS[0], encoding="utf-8").read().split("\n") if w}


def read_everyday_words():
    """The words of the everyday American list, in lower case."""
    return {w.lower() for w in open(EVERYDAY_WORD_LIST, encoding="utf-8").read().split("\n") if w}


def read_written_words(paths=WRITTEN_WORD_LISTS):
    """The lower-case words of three or more letters of the lists of written
    English (no names, abbreviations or possessives)."""
    words = set()
    for path in paths:
        words.update(w for w in open(path, encoding="utf-8").read().split("\n")
                     if len(w) >= 3 and w.isascii() and w.isalpha() and w.islower())
    return words
