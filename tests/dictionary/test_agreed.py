import unittest

from merge import agreed_groups, form_groups, needs_own_entry, spanish_plural
from missing import Reading, readings
from trust import agreed_spanish, well_spelled_first


class AgreedSpanishTest(unittest.TestCase):
    """Wiktionary only confirms and orders; the Spanish wordnet supplies the word."""

    def test_agreement_ships_and_disagreement_does_not(self):
        cases = [
            # (a) Wiktionary's first sense and WordNet's first sense share "estanque"
            ("pond", [["estanque", "charca"]], [], [["estanque", "laguna"]], ["estanque"]),
            # ... a word of WordNet's first sense that Wiktionary's first sense lacks is no agreement
            ("pond", [["charca"]], [], [["estanque"]], []),
            # (b) Wiktionary's second sense, its Spanish entry and WordNet's third sense agree on "horno";
            # (c) Wiktionary's second sense and WordNet's first agree on "caldera", which goes after
            ("furnace", [["calefacción"], ["caldera", "horno"]], ["horno"], [["caldera"], ["estufa"], ["horno"]],
             ["horno", "caldera"]),
            # (c) Wiktionary English->Spanish and WordNet's third sense alone
            ("furnace", [["calefacción"], ["horno"]], [], [["caldera"], ["estufa"], ["horno"]], ["horno"]),
            # (c) Wiktionary's Spanish entry alone and WordNet's third sense, after the others
            ("furnace", [["caldera"]], ["horno"], [["caldera"], ["estufa"], ["horno"]], ["caldera", "horno"]),
            # ... nor beyond WordNet's three most frequent senses
            ("furnace", [["calefacción"], ["horno"]], ["horno"], [["caldera"], ["estufa"], ["fogón"], ["horno"]],
             []),
            # the Spanish wordnet's spelling must be Wiktionary's: "rufian" lost its accent
            ("ruffian", [["rufián"]], [], [["rufian"]], []),
            # accents are matched as written ("dúo" in both)
            ("duo", [["dúo"]], [], [["dúo", "pareja"]], ["dúo"]),
            # slurs get nothing however the sources agree
            ("nigger", [["negro"]], [], [["negro"]], []),
        ]
        for lemma, wiktionary, reverse, wordnet, expected in cases:
            with self.subTest(lemma=lemma, wiktionary=wiktionary, wordnet=wordnet):
                self.assertEqual(agreed_spanish(lemma, wiktionary, reverse, wordnet), expected)

    def test_a_false_friend_is_not_agreed(self):
        false_friends = {("propriety", "propiedad")}
        wiktionary, wordnet = [["propiedad", "decoro"]], [["decoro", "propiedad"]]
        self.assertEqual(agreed_spanish("propriety", wiktionary, [], wordnet, false_friends), ["decoro"])

    def test_wiktionarys_sense_order_then_spanish_frequency(self):
        wiktionary = [["lema", "divisa"], ["mote"]]
        wordnet = [["divisa", "lema", "mote"]]
        counts = {"lema": 10, "divisa": 50, "mote": 900}
        self.assertEqual(agreed_spanish("motto", wiktionary, ["mote"], wordnet, frequency=counts.get),
                         ["divisa", "lema", "mote"])


    def test_senses_hunspell_knows_go_first_and_the_others_only_alone(self):
        accepted = {"losa", "tabla", "toque", "de", "queda"}
        cases = [(["losa", "valdosa", "tabla"], ["losa", "tabla"]),
                 (["cubrefuego", "toque de queda"], ["toque de queda"]),
                 (["butano"], ["butano"]),  # hunspell lacks many learned words: a lone sense stays
                 (["aerovía", "quelpo"], ["aerovía"])]
        for senses, expected in cases:
            with self.subTest(senses=senses):
                self.assertEqual(well_spelled_first(senses, accepted), expected)


class AgreedEntriesTest(unittest.TestCase):
    AGREED = {("scuttle", "n"): ["carbonera"], ("scuttle", "v"): ["barrenar"], ("aphid", "n"): ["áfido"],
              ("slug", "v"): ["aporrear"], ("pond", "n"): ["estanque"], ("pond", "v"): ["embalsar"],
              ("ally", "v"): ["aliar"], ("usher", "n"): ["ujier"], ("ushering", "n"): ["acomodo"]}
    READINGS = {
        "scuttle": [Reading("scuttle", "n", None), Reading("scuttle", "v", None)],
        "scuttling": [Reading("scuttle", "v", "ger.")],
        "aphids": [Reading("aphid", "n", "pl.")],
        "slugged": [Reading("slug", "v", "pret. y p.p.")],
        "pond": [Reading("pond", "n", None), Reading("pond", "v", None)],
        "ally": [Reading("ally", "n", None), Reading("ally", "v", None)],
        "usher": [Reading("usher", "v", None), Reading("usher", "n", None)],
        "ushering": [Reading("usher", "v", "ger."), Reading("ushering", "n", None)],
    }

    def groups(self, missing, existing=()):
        return agreed_groups(missing, self.READINGS.get, lambda lemma, pos: self.AGREED.get((lemma, pos), []),
                             lambda lemma, parts: parts, set(existing))

    def test_a_word_read_as_itself_gets_its_agreed_parts_of_speech(self):
        groups, forms = self.groups(["pond", "ally", "usher"])
        # "ally" and "usher": the first reading has no agreed sense, a later one has
        self.assertEqual(groups, {"pond": [("s.", ["estanque"]), ("v.", ["embalsar"])], "ally": [("v.", ["aliar"])],
                                  "usher": [("s.", ["ujier"])]})
        self.assertEqual(forms, {})

    def test_a_verb_form_whose_verb_reading_has_no_agreed_sense_gets_nothing(self):
        self.assertEqual(self.groups(["ushering"]), ({}, {}))

    def test_a_regular_form_gives_its_base_the_forms_part_of_speech_alone(self):
        groups, forms = self.groups(["aphids", "scuttling"])
        self.assertEqual(groups, {"aphid": [("s.", ["áfido"])], "scuttle": [("v.", ["barrenar"])]})
        self.assertEqual(set(forms), {"aphids", "scuttling"})

    def test_a_verb_form_does_not_reach_a_noun_sense(self):
        groups, forms = self.groups(["scuttle", "scuttling"])
        self.assertEqual(groups["scuttle"], [("s.", ["carbonera"]), ("v.", ["barrenar"])])
        self.assertTrue(needs_own_entry(forms["scuttling"], groups))
        self.assertEqual(form_groups("scuttling", forms["scuttling"], groups),
                         [("ger. de to scuttle:", ["barrenar"])])
        # the form of a headword the dictionary has already is left to it ("Slug: s. bala" stays as it is)
        self.assertEqual(self.groups(["slugged"], existing={"slug"}), ({}, {}))

    def test_a_plurals_entry_gives_the_spanish_plural(self):
        groups, forms = self.groups(["aphids"])
        self.assertEqual(form_groups("aphids", forms["aphids"], groups), [("pl. de aphid:", ["áfidos"])])


class ReadingsTest(unittest.TestCase):
    KNOWN = {("stamina", "n"), ("stamen", "n"), ("shy", "v"), ("shy", "adj"), ("aphid", "n"), ("bristle", "n"),
             ("bristle", "v"), ("quick", "adv"), ("quick", "adj")}

    def readings(self, word, verb_bases=None):
        return readings(word, lambda lemma, pos: (lemma, pos) in self.KNOWN, verb_bases or {},
                        lambda lemma, parts: parts)

    def test_what_a_missing_word_is_read_as(self):
        cases = [
            ("stamina", {}, [Reading("stamina", "n", None)]),  # no plural of "stamen"
            ("shied", {"shied": ["shy"]}, [Reading("shy", "v", None)]),  # an irregular verb form: its base first
            ("aphids", {}, [Reading("aphid", "n", "pl.")]),
            ("bristles", {}, [Reading("bristle", "n", "pl."), Reading("bristle", "v", "pres.")]),
            ("quickly", {}, []),  # "-ly" adverbs are the look-up's business
        ]
        for word, verb_bases, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(self.readings(word, verb_bases), expected)


class SpanishPluralTest(unittest.TestCase):
    def test_regular_plurals_and_the_cases_left_alone(self):
        cases = [("adversario", "adversarios"), ("cadáver", "cadáveres"), ("pinzón", "pinzones"), ("luz", "luces"),
                 ("café", "cafés"), ("autobús", "autobuses"), ("bota de lluvia", "botas de lluvia"),
                 ("margarita común", "margarita común"), ("crisis", "crisis"), ("joven", "joven")]
        for singular, plural in cases:
            with self.subTest(singular=singular):
                self.assertEqual(spanish_plural(singular), plural)
