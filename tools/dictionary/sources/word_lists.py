"""Debian's English word lists (SCOWL: wamerican, wamerican-large,
wbritish-large): which generated forms and American spellings are words."""

WORD_LISTS = ["/usr/share/dict/american-english-large", "/usr/share/dict/british-english-large"]
# Plurals of "-ness" nouns are kept only where the everyday list has them.
EVERYDAY_WORD_LIST = "/usr/share/dict/american-english"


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
