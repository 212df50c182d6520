import os
import tempfile
import unittest

from irregular_forms import form_text, read_exceptions, verb_labels


class IrregularFormsTest(unittest.TestCase):
    """WordNet's exception lists give forms; the entry points to the base."""

    def test_verb_labels_from_the_forms_a_verb_has(self):
        exceptions = {"bled": ["bleed"], "forsook": ["forsake"], "forsaken": ["forsake"],
                      "rang": ["ring"], "rung": ["ring"], "forewent": ["forego"], "foregone": ["forego"],
                      "biassed": ["bias"], "biassing": ["bias"]}
        labels = verb_labels(exceptions)
        cases = [("bled", "bleed", "pret. y p.p."), ("forsook", "forsake", "pret."), ("forsaken", "forsake", "p.p."),
                 ("rang", "ring", "pret."), ("rung", "ring", "p.p."), ("foregone", "forego", "p.p."),
                 ("forewent", "forego", "pret."), ("biassing", "bias", "ger."), ("biassed", "bias", "pret. y p.p.")]
        for form, base, expected in cases:
            with self.subTest(form=form):
                self.assertEqual(labels[(form, base)], expected)

    def test_the_entry_takes_the_bases_first_sense_of_its_part_of_speech(self):
        cases = [("bled", "bleed", "vblex", "v. sangrar.", "pret. y p.p.", "pret. y p.p. de to bleed: sangrar."),
                 ("calves", "calf", "n", "s. becerro, pantorrilla.", "pl.", "pl. de calf: becerros."),
                 ("shone", "shine", "vblex", "s. brillo; v. brillar.", "pret. y p.p.",
                  "pret. y p.p. de to shine: brillar."),
                 # a base with no sense of the form's part of speech gives no entry
                 ("lice", "louse", "n", "v. despiojar.", "pl.", None)]
        for form, base, pos, translation, label, expected in cases:
            with self.subTest(form=form):
                self.assertEqual(form_text(form, base, pos, translation, label), expected)

    def test_reading_an_exception_list_keeps_one_word_forms_of_other_words(self):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "verb.exc"), "w", encoding="utf-8") as out:
                out.write("bled bleed\nbroke_down break_down\nbetter better\nlay lie lay\n")
            self.assertEqual(dict(read_exceptions("verb.exc", folder)), {"bled": ["bleed"], "lay": ["lie"]})
