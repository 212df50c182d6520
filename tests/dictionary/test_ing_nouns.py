import unittest

from ing_nouns import lead_ing_nouns, noun_led

# WordNet-style counts: {(lemma, pos): uses in its tagged texts}.
COUNTS = {("building", "n"): 50, ("build", "vblex"): 140, ("thinking", "n"): 10, ("think", "vblex"): 600,
          ("gathering", "n"): 7, ("gather", "vblex"): 40, ("swing", "n"): 4, ("swing", "vblex"): 70}


class NounLedTest(unittest.TestCase):
    """An "-ing" entry opens on its noun where WordNet counts the noun often against the verb."""

    def test_the_noun_groups_move_first_and_nothing_else_changes(self):
        cases = [("building", "ger. de to build: construir; s. edificio, construcción.",
                  "s. edificio, construcción; ger. de to build: construir."),
                 ("gathering", "ger. de to gather: reunir; s. reunión; adj. creciente.",
                  "s. reunión; ger. de to gather: reunir; adj. creciente.")]  # the other groups keep their order
        for word, translation, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(noun_led(word, translation, COUNTS), expected)

    def test_left_alone(self):
        cases = [("thinking", "ger. de to think: pensar; s. pensamiento."),  # the verb is counted far more
                 ("building", "s. edificio; ger. de to build: construir."),  # already opens on the noun
                 ("building", "ger. de to build: construir."),  # no noun to put first: none is made up
                 ("swing", "v. balancear; s. columpio."),  # a verb of its own, not a gerund
                 ("gathered", "pret. de to gather: reunir; s. reunión.")]  # not an "-ing" word
        for word, translation in cases:
            with self.subTest(word=word, translation=translation):
                self.assertIsNone(noun_led(word, translation, COUNTS))


class LeadIngNounsTest(unittest.TestCase):
    """Which entries are reordered: every matching one but those written by hand."""

    def test_the_supplement_keeps_its_order(self):
        entries = {"building": ("Building", "ger. de to build: construir; s. edificio."),
                   "gathering": ("Gathering", "ger. de to gather: reunir; s. reunión.")}
        changed = lead_ing_nouns(entries, {"gathering": ("Gathering", "ger. de to gather: reunir; s. reunión.")},
                                 COUNTS)
        self.assertEqual(changed, ["building"])
        self.assertEqual(entries["building"], ("Building", "s. edificio; ger. de to build: construir."))
        self.assertEqual(entries["gathering"], ("Gathering", "ger. de to gather: reunir; s. reunión."))


if __name__ == "__main__":
    unittest.main()
