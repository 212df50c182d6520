"""assets/dictionary/supplement/: the project's hand-written entries, which win
over every other source, in one file a kind (function words, missing words,
rewritten senses, forms, ...). A headword is written once in the whole folder,
so that no entry depends on which file or line is read last."""
import glob
import os

from project import ROOT

SUPPLEMENT = os.path.join(ROOT, "assets", "dictionary", "supplement")


class SupplementError(Exception):
    """A line of the supplement the generator refuses, with where it is."""


def read_supplement(folder=SUPPLEMENT):
    """{lower-case headword: (headword, translation)} of every .tsv file of the
    folder; "#" starts a comment line. Refuses a headword written twice (in
    any case, in one file or two), naming both places."""
    entries = {}
    written_at = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.tsv"))):
        name = os.path.relpath(path, ROOT)
        for number, line in enumerate(open(path, encoding="utf-8"), 1):
            if not line.strip() or line.startswith("#"):
                continue
            place = "%s:%d" % (name, number)
            fields = line.rstrip("\n").split("\t")
            if len(fields) != 2:
                raise SupplementError("%s: not headword TAB translation" % place)
            headword, translation = fields
            word = headword.lower()
            if word in entries:
                raise SupplementError("%s: %s is already written at %s" % (place, headword, written_at[word]))
            entries[word] = (headword, translation)
            written_at[word] = place
    return entries
