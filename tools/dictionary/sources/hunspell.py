"""Hunspell's Spanish dictionary (Debian hunspell-es, es_ES), asked whether
words are spelled right."""
import subprocess


def hunspell_accepts(words):
    """The words hunspell's Spanish dictionary (es_ES) accepts as spelled.

    Hunspell answers each input line with a block of lines ended by an empty
    line; a word it splits ("sobre-tasado") answers with several lines, all of
    which must accept. Reading block by block keeps the answers in step with
    the words."""
    words = sorted(words)
    output = subprocess.run(["hunspell", "-d", "es_ES", "-a"], input="".join("^%s\n" % w for w in words),
                            capture_output=True, text=True, check=True).stdout
    answers = output.split("\n", 1)[1].split("\n\n")
    return {w for w, a in zip(words, answers) if a and all(line[:1] in "*+-" for line in a.split("\n"))}
