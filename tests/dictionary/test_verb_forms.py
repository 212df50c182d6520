import unittest

from verb_forms import verb_form_entries, verb_form_entry


class VerbFormEntryTest(unittest.TestCase):
    """A verb form whose base entry opens on a noun gets an entry opening on the base's verb."""

    def test_a_noun_led_base_lends_its_verb_senses(self):
        cases = [("dusted", "dust", "s. polvo; v. quitar el polvo, espolvorear.",
                  "pret. y p.p. de to dust: quitar el polvo, espolvorear."),
                 ("wheeling", "wheel", "s. rueda; v. empujar.", "ger. de to wheel: empujar."),
                 ("diced", "dice", "pl. de die: dados; v. cortar en dados.", "pret. y p.p. de to dice: cortar en dados."),
                 ("opens", "open", "adj. abierto; v. abrir.", "pres. de to open: abrir."),  # no noun: no plural
                 ("cleaning", "clean", "adj. limpio; v. limpiar.", "ger. de to clean: limpiar.")]
        for word, base, translation, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(verb_form_entry(word, base, translation), expected)

    def test_no_entry_where_the_base_opens_on_its_verb_or_has_none(self):
        cases = [("squeezing", "squeeze", "v. exprimir; s. apretón."),  # the look-up already shows a verb
                 ("beached", "beach", "s. playa."),  # no verb to lend: no sense is made up
                 ("rates", "rate", "s. tasa; v. valorar."),  # also the noun's plural
                 ("strays", "stray", "adj. callejero; v. desviarse."),  # WordNet has "stray" as a noun
                 ("shorts", "short", "adj. corto; v. cortocircuitar."),  # and "shorts"
                 ("wettest", "wet", "adj. mojado; v. mojar.")]  # no verb form
        for word, base, translation in cases:
            with self.subTest(word=word):
                self.assertIsNone(verb_form_entry(word, base, translation, nouns={"stray", "shorts"}))


class VerbFormEntriesTest(unittest.TestCase):
    """Which words are looked at: the listed ones, and other forms of a listed base."""

    ENTRIES = {"dust": ("Dust", "s. polvo; v. quitar el polvo."), "numb": ("Numb", "adj. entumecido; v. entumecer."),
               "tint": ("Tint", "s. tinte; v. teñir.")}
    # Where the look-up takes each form, as vocablix-lookup --landing would.
    REACHED = {"dusted": "dust", "dusting": "dust", "numbs": "numb", "tinted": "tint"}

    def test_listed_words_and_other_forms_of_listed_bases(self):
        asked = []

        def reach(entries, words):
            asked.extend(words)
            return {w: self.REACHED[w] for w in words if w in self.REACHED}

        new = verb_form_entries(self.ENTRIES, ["dusted", "numb", "dust"], ["numbs", "tinted", "numb's", "Dusting"],
                                reach=reach)
        self.assertEqual(sorted(new), ["dusted", "numbs"])  # "tinted": its base "tint" is not listed
        self.assertEqual(new["numbs"], ("Numbs", "pres. de to numb: entumecer."))
        self.assertEqual(sorted(asked), ["dusted", "numbs", "tinted"])  # no possessive, name or entry asked about


if __name__ == "__main__":
    unittest.main()
