"""Apertium's English-Spanish data (Debian apertium-eng-spa): the bilingual
lexicon, read by printing its transducers with lt-print and spelled as Spanish
writes it; the translator's default sense of a word; and the English and
Spanish generators (lt-proc -g)."""
import collections
import os
import re
import subprocess

from sources import misspellings
from sources.hunspell import hunspell_accepts
from style import HEADWORD_PATTERN, POS_ORDER

APERTIUM = "/usr/share/apertium/apertium-eng-spa"


def transducer_paths(binary):
    """Every input/output pair of the first section of a compiled transducer,
    which holds its word entries; later sections are not read. Arcs back into
    the current path (tag pass-through loops) are skipped."""
    printed = subprocess.run(["lt-print", binary], check=True, capture_output=True, text=True).stdout
    arcs = collections.defaultdict(list)
    finals = set()
    for line in printed.split("\n--\n")[0].splitlines():
        f = line.split("\t")
        if len(f) >= 4:
            arcs[int(f[0])].append((int(f[1]), "" if f[2] == "ε" else f[2], "" if f[3] == "ε" else f[3]))
        elif f and f[0]:
            finals.add(int(f[0]))
    paths = []
    on_path = set()
    stack = [(0, "", "", False)]
    while stack:
        state, inp, out, leaving = stack.pop()
        if leaving:
            on_path.discard(state)
            continue
        if state in finals:
            paths.append((inp, out))
        on_path.add(state)
        stack.append((state, "", "", True))
        for target, a, b in reversed(arcs[state]):
            if target not in on_path:
                stack.append((target, inp + a, out + b, False))
    return paths


def split_tags(analysis):
    """("lemma", ["tag", ...]) of an analysis like "go<vblex><past>"."""
    lemma, _, rest = analysis.partition("<")
    return lemma.replace("#", ""), re.findall(r"<([^>]+)>", "<" + rest) if rest else []


def read_lexicon():
    """{english lemma: {pos: [(spanish lemma, spanish tags), ...]}} in the
    transducer's order, with feminine nouns, numerals and adjectives spelled
    as Spanish writes them."""
    lexicon = read_bilingual_lexicon()
    use_feminine_forms(lexicon)
    spell_numbers(lexicon)
    adjectives_not_gerunds(lexicon)
    return lexicon


def read_bilingual_lexicon():
    """{english lemma: {pos: [(spanish lemma, spanish tags), ...]}} in the
    transducer's order."""
    lexicon = collections.defaultdict(lambda: collections.defaultdict(list))
    for english, spanish in transducer_paths(os.path.join(APERTIUM, "eng-spa.autobil.bin")):
        lemma, tags = split_tags(english)
        target, target_tags = split_tags(spanish)
        if not tags or tags[0] not in POS_ORDER or not target or "np" in tags:
            continue
        if not HEADWORD_PATTERN.match(lemma) or lemma != lemma.lower() and lemma[1:] != lemma[1:].lower():
            continue
        senses = lexicon[misspellings.spelled(lemma.lower())][tags[0]]
        if all(t != target for t, _ in senses):
            senses.append((target, target_tags))
    return lexicon


TWENTIES = {"un": "veintiún", "uno": "veintiuno", "dos": "veintidós", "tres": "veintitrés", "cuatro": "veinticuatro",
            "cinco": "veinticinco", "seis": "veintiséis", "siete": "veintisiete", "ocho": "veintiocho",
            "nueve": "veintinueve"}
HUNDREDS = {"cincocientos": "quinientos", "sietecientos": "setecientos", "nuevecientos": "novecientos"}


def spell_spanish_number(text):
    """The lexicon joins numerals by rule ("veinte y dos", "cincocientos");
    Spanish spells these as one word ("veintidós", "quinientos"), and a
    numeral alone ends in "uno"."""
    text = re.sub(r"\bveinte y (\w+)", lambda m: TWENTIES.get(m.group(1), m.group(0)), text)
    text = re.sub(r"\b\w+cientos\b", lambda m: HUNDREDS.get(m.group(0), m.group(0)), text)
    text = re.sub(r"veintiún$", "veintiuno", text)
    return re.sub(r" y un$", " y uno", text)


def spell_numbers(lexicon):
    for entry in lexicon.values():
        if "num" in entry:
            entry["num"] = [(spell_spanish_number(t), tags) for t, tags in entry["num"]]


def use_feminine_forms(lexicon):
    """The lexicon gives some feminine nouns as their masculine lemma with a
    feminine tag (girl: chico<f>); the Spanish generator spells them (chica)."""
    wanted = sorted({(t, tags[1]) for entry in lexicon.values() for t, tags in entry.get("n", [])
                     if len(tags) > 1 and tags[:2] == ["n", "f"]})
    forms = spanish_forms(["%s<n><%s><sg>" % w for w in wanted])
    spelled = {w[0]: f for w, f in zip(wanted, forms) if f and f != w[0]}
    for entry in lexicon.values():
        if "n" in entry:
            entry["n"] = [(spelled.get(t, t) if tags[:2] == ["n", "f"] else t, tags) for t, tags in entry["n"]]


def adjectives_not_gerunds(lexicon):
    """The lexicon gives some adjectives as a Spanish gerund ("insulting":
    "insultando"); they are spelled as the present participle ("insultante")
    where hunspell's Spanish dictionary has that word ("blando" stays)."""
    gerunds = {t for entry in lexicon.values() for t, _ in entry.get("adj", [])
               if " " not in t and re.search(r"(ando|iendo)$", t)}
    adjectives = {g: re.sub(r"ando$", "ante", re.sub(r"iendo$", "iente", g)) for g in gerunds}
    accepted = hunspell_accepts(adjectives.values())
    for entry in lexicon.values():
        if "adj" in entry:
            entry["adj"] = [(adjectives[t] if adjectives.get(t) in accepted else t, tags) for t, tags in entry["adj"]]


def run_generator(binary, analyses):
    """Surface forms for analyses like "go<vblex><past>", or None where the
    generator has none."""
    if not analyses:
        return []
    stream = "".join("^%s$\n" % a for a in analyses)
    out = subprocess.run(["lt-proc", "-g", binary], input=stream, check=True, capture_output=True,
                         text=True).stdout.split("\n")
    return [None if not s or s[0] in "#@*" else s for s in out[: len(analyses)]]


def english_forms(analyses):
    """English surface forms ("went" for "go<vblex><past>"), or None."""
    return run_generator(os.path.join(APERTIUM, "spa-eng.autogen.bin"), analyses)


def spanish_forms(analyses):
    """Spanish surface forms ("chicas" for "chico<n><f><pl>"), or None."""
    return run_generator(os.path.join(APERTIUM, "eng-spa.autogen.bin"), analyses)


def back_translations():
    """{(English lemma, part of speech): {Spanish lemma, ...}} that Apertium's
    Spanish-to-English transducer translates into the English lemma."""
    back = collections.defaultdict(set)
    for spanish, english in transducer_paths(os.path.join(APERTIUM, "spa-eng.autobil.bin")):
        lemma, tags = split_tags(english)
        if tags:
            back[(lemma.lower(), tags[0])].add(split_tags(spanish)[0])
    return back


def translation_pairs():
    """{(English lemma, Spanish lemma, part of speech), ...} over both
    directions of the bilingual transducer; the Spanish-to-English one has
    pairs the other lacks."""
    pairs = set()
    for binary, english_side in (("eng-spa.autobil.bin", 0), ("spa-eng.autobil.bin", 1)):
        for path in transducer_paths(os.path.join(APERTIUM, binary)):
            english, tags = split_tags(path[english_side])
            spanish, _ = split_tags(path[1 - english_side])
            if tags and tags[0] != "np" and spanish:
                pairs.add((english.lower(), spanish, tags[0]))
    return pairs


# Tags that ask the bilingual transducer for a lemma of each part of speech.
DEFAULT_QUERY_TAGS = {"n": "<n><sg>", "vblex": "<vblex><inf>", "adj": "<adj>", "adv": "<adv>", "pr": "<pr>",
                      "preadv": "<preadv>", "cnjcoo": "<cnjcoo>", "cnjsub": "<cnjsub>", "cnjadv": "<cnjadv>",
                      "ij": "<ij>"}


def translator_defaults(lexicon):
    """{(lemma, pos): the Spanish lemma the translator puts first for it}."""
    queries = [(lemma, pos) for lemma, entry in sorted(lexicon.items()) for pos in sorted(entry)
               if pos in DEFAULT_QUERY_TAGS and len(entry[pos]) > 1]
    stream = "".join("^%s%s$\n" % (lemma, DEFAULT_QUERY_TAGS[pos]) for lemma, pos in queries)
    out = subprocess.run(["lt-proc", "-b", os.path.join(APERTIUM, "eng-spa.autobil.bin")], input=stream,
                         capture_output=True, text=True, check=True).stdout.splitlines()
    defaults = {}
    for query, line in zip(queries, out):
        outputs = line.strip().strip("^$").split("/")
        if len(outputs) > 1 and not outputs[1].startswith("@"):
            defaults[query] = split_tags(outputs[1])[0]
    return defaults
