import unittest

from adjective_forms import adverb_entry, mente_adverb, off_noun_entry, participle_entry


class ParticipleEntryTest(unittest.TestCase):
    """An "-ing"/"-ed" form read mostly as an adjective opens on the adjective."""

    def test_adjective_first_then_the_forms_reading(self):
        counts = {("devastating", "adj"): 2, ("devastate", "vblex"): 3}
        self.assertEqual(participle_entry("devastating", "v. devastar.", "devastate", ["devastador"], counts),
                         "adj. devastador; ger. de to devastate: devastar.")
        counts = {("faded", "adj"): 10, ("fade", "vblex"): 14}
        self.assertEqual(participle_entry("faded", "s. moda; v. apagarse.", "fade", ["descolorido"], counts),
                         "adj. descolorido; pret. y p.p. de to fade: apagarse.")

    def test_a_base_with_no_verb_sense_leaves_the_adjective_alone(self):
        counts = {("bearded", "adj"): 10, ("beard", "vblex"): 1}
        self.assertEqual(participle_entry("bearded", "s. barba.", "beard", ["barbudo"], counts), "adj. barbudo.")

    def test_a_form_read_mostly_as_the_verb_gets_no_entry(self):
        counts = {("trying", "adj"): 2, ("try", "vblex"): 900}
        self.assertIsNone(participle_entry("trying", "v. intentar.", "try", ["irritante"], counts))


class AdverbEntryTest(unittest.TestCase):
    """An "-ly" adverb gets an entry only where "+ mente" would mislead."""

    def test_mente_is_built_on_the_feminine(self):
        cases = [("seguro", "seguramente"), ("feliz", "felizmente"), ("vago impreciso", "vagamente")]
        for adjective, expected in cases:
            with self.subTest(adjective=adjective):
                self.assertEqual(mente_adverb(adjective), expected)

    def test_an_agreed_adverb_other_than_mente_gets_an_entry(self):
        self.assertEqual(adverb_entry(["firmemente", "con seguridad"], "v. asegurar; adj. seguro."),
                         "adv. firmemente, con seguridad.")

    def test_no_entry_where_the_sources_give_the_mente_adverb_or_the_base_is_no_adjective(self):
        self.assertIsNone(adverb_entry(["rápidamente", "pronto"], "adj. rápido."))
        self.assertIsNone(adverb_entry(["Rapidamente"], "adj. rápido."))
        self.assertIsNone(adverb_entry(["pronto"], "s. prisa."))


class OffNounEntryTest(unittest.TestCase):
    """A verb form whose base entry has only a noun must not open on the noun."""

    def test_own_senses_then_the_forms_reading(self):
        cases = [
            # the base's agreed verb sense, not its noun ("Slug: s. babosa.")
            ("slugged", "slug", [], ["aporrear", "golpear"], "pret. y p.p. de to slug: aporrear."),
            ("scrubbing", "scrub", [("adj.", []), ("s.", [])], ["fregar"], "ger. de to scrub: fregar."),
            # the word's own noun first, the form's reading after
            ("tailoring", "tailor", [("s.", ["confección"])], ["entallar"],
             "s. confección; ger. de to tailor: entallar."),
            # a word of its own with no verb the sources agree on
            ("versed", "verse", [("adj.", ["versado"])], [], "adj. versado."),
        ]
        for word, base, own, verbs, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(off_noun_entry(word, base, own, verbs), expected)

    def test_nothing_known_gives_no_entry(self):
        self.assertIsNone(off_noun_entry("slugged", "slug", [("adj.", []), ("s.", [])], []))
