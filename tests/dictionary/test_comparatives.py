import unittest

from comparatives import adjective_sense, bases


class ComparativesTest(unittest.TestCase):
    def test_the_bases_a_comparative_or_superlative_may_have(self):
        cases = [("crazier", [("crazy", "comp.")]), ("craziest", [("crazy", "superl.")]),
                 ("stupidest", [("stupid", "superl."), ("stupide", "superl.")]),
                 ("finer", [("fin", "comp."), ("fine", "comp.")]),
                 ("bigger", [("bigg", "comp."), ("bigge", "comp."), ("big", "comp.")]),
                 # a doubled "l" or "s" is mostly the stem's own ("taller", "crosser")
                 ("taller", [("tall", "comp."), ("talle", "comp.")]),
                 ("her", []), ("best", [])]
        for word, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(bases(word), expected)

    def test_the_adjectives_first_sense(self):
        self.assertEqual(adjective_sense("v. limpiar; adj. limpio, puro."), "limpio")
        self.assertIsNone(adjective_sense("s. pulidor."))
