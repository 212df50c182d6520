import unittest

from american import add_american_spellings


class AmericanSpellingTest(unittest.TestCase):
    def test_adds_the_american_spelling_where_the_word_list_has_it(self):
        entries = {"colour": ("Colour", "s. color."), "colours": ("Colours", "pl. de colour: colores."),
                   "organise": ("Organise", "v. organizar."), "centre": ("Centre", "s. centro."),
                   "grey": ("Grey", "adj. gris."), "walling": ("Walling", "ger. de to wall: amurallar."),
                   "theatre": ("Theatre", "s. teatro."), "theater": ("Theater", "s. sala.")}
        american_words = {"color", "colors", "organize", "center", "gray", "waling", "theater"}
        add_american_spellings(entries, american_words)
        self.assertEqual(entries, {
            "colour": ("Colour", "s. color."), "colours": ("Colours", "pl. de colour: colores."),
            "organise": ("Organise", "v. organizar."), "centre": ("Centre", "s. centro."),
            "grey": ("Grey", "adj. gris."), "walling": ("Walling", "ger. de to wall: amurallar."),
            "theatre": ("Theatre", "s. teatro."), "theater": ("Theater", "s. sala."),  # an entry of its own stays
            "color": ("Color", "s. color."),
            "colors": ("Colors", "pl. de color: colores."),  # the form names the American word
            "organize": ("Organize", "v. organizar."), "center": ("Center", "s. centro."),
            "gray": ("Gray", "adj. gris."),
            # "walling" is a form of "wall", not a British "waling"
        })

    def test_other_british_spellings(self):
        cases = [("analyse", "analyze"), ("paralysed", "paralyzed"), ("pyjamas", "pajamas"), ("mould", "mold"),
                 ("smouldering", "smoldering"), ("paediatric", "pediatric"), ("anaemia", "anemia"),
                 ("foetus", "fetus"), ("diarrhoea", "diarrhea"), ("programme", "program"), ("plough", "plow"),
                 ("sceptical", "skeptical"), ("aluminium", "aluminum"),
                 # "analyses" is also the plural of "analysis"; "would" is no British "wold"
                 ("analyses", None), ("would", None)]
        american_words = {a for _, a in cases if a} | {"analyzes", "wold"}
        for british, american in cases:
            with self.subTest(british=british):
                entries = {british: (british.capitalize(), "s. x.")}
                add_american_spellings(entries, american_words)
                self.assertEqual(set(entries) - {british}, {american} if american else set())

    def test_not_where_the_american_list_lacks_it(self):
        entries = {"colour": ("Colour", "s. color.")}
        add_american_spellings(entries, set())
        self.assertEqual(entries, {"colour": ("Colour", "s. color.")})


if __name__ == "__main__":
    unittest.main()
