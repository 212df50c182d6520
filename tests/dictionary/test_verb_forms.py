import unittest

from verb_forms import verb_form_entry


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
