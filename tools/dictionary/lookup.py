"""The program's own look-up (build/tools/vocablix-pack and vocablix-lookup),
asked where copied words land, so that its rules are written in one place."""
import os
import subprocess
import tempfile

from project import BUILD
from style import fold, key


def landings(headwords, words):
    """{word: (headword, own)}: where the program's look-up of each copied word
    lands in a dictionary of these headwords, and whether that is the word's
    own entry or its stem's (vocablix-lookup --landing); (None, False) for a
    text that gets no tip (words that start no entry, "gave up")."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "headwords.tsv")
        stored = os.path.join(folder, "headwords.bin")
        with open(source, "w", encoding="utf-8", newline="\n") as out:
            for headword in sorted(headwords, key=key):
                out.write("%s\tx\n" % headword)
        subprocess.run([os.path.join(BUILD, "tools", "vocablix-pack"), "--stored", source, stored], check=True)
        answer = subprocess.run([os.path.join(BUILD, "tools", "vocablix-lookup"), "--data", stored, "--copied",
                                 "--landing"], input="\n".join(words) + "\n", check=True, capture_output=True,
                                text=True).stdout.splitlines()
    fields = [line.split("\t") if line else [None] * 5 for line in answer]
    return {w: (f[1], f[4] == "own") for w, f in zip(words, fields)}


def bases_reached(entries, words):
    """{word: lower-case base} for the words whose copied look-up in a
    dictionary of entries ({lower-case headword: (headword, translation)})
    reaches another entry as the word's stem (an ending rule's base)."""
    landed = landings([h for h, _ in entries.values()], words)
    bases = {}
    for word in words:
        headword, own = landed[word]
        base = fold(headword) if headword else None
        if own and base != word and base in entries:
            bases[word] = base
    return bases
