import os
import shutil
import unittest

from sources.hunspell import hunspell_accepts


@unittest.skipUnless(shutil.which("hunspell") and os.path.exists("/usr/share/hunspell/es_ES.dic"),
                     "needs hunspell and hunspell-es (tools/install-deps.sh dictionary)")
class HunspellTest(unittest.TestCase):
    def test_a_word_answered_in_several_lines_keeps_later_answers_in_step(self):
        # "anti-aéreo" is answered in two lines; "axqzt" sorts after it and must still be refused.
        self.assertEqual(hunspell_accepts({"anti-aéreo", "axqzt", "casa", "perro"}), {"anti-aéreo", "casa", "perro"})

    def test_a_split_word_is_accepted_only_if_every_part_is(self):
        self.assertEqual(hunspell_accepts({"sobre-xqzt", "mesa"}), {"mesa"})
