import os
import tempfile
import unittest

from sources.word_lists import read_written_words


class ReadWrittenWordsTest(unittest.TestCase):
    """The written words are the lists' lower-case words of three or more letters."""

    def test_names_possessives_short_words_and_accents_are_left_out(self):
        with tempfile.TemporaryDirectory() as folder:
            paths = [os.path.join(folder, name) for name in ("small", "everyday")]
            with open(paths[0], "w", encoding="utf-8") as f:
                f.write("abandon\nAbbott\nabbey's\nox\nand\n")
            with open(paths[1], "w", encoding="utf-8") as f:
                f.write("abandon\nblasé\nNASA\nbailiwick\n")
            self.assertEqual(read_written_words(paths), {"abandon", "and", "bailiwick"})


if __name__ == "__main__":
    unittest.main()
