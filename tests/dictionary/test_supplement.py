import os
import tempfile
import unittest

from sources.supplement import SupplementError, read_supplement


class ReadSupplementTest(unittest.TestCase):
    """The hand-written files are read together, one line a headword."""

    def folder(self, files):
        """A temporary supplement folder holding {name: text}."""
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        for name, text in files.items():
            with open(os.path.join(directory.name, name), "w", encoding="utf-8") as f:
                f.write(text)
        return directory.name

    def test_every_file_is_read_and_comments_are_skipped(self):
        folder = self.folder({"forms.tsv": "# form entries\nStood\tpret. y p.p. de to stand: estar de pie.\n",
                              "missing-words.tsv": "# words no source has\nJeans\ts. vaqueros.\n\n",
                              "notes.txt": "Jeans\ts. tejanos.\n"})  # not a .tsv: not read
        self.assertEqual(read_supplement(folder),
                         {"stood": ("Stood", "pret. y p.p. de to stand: estar de pie."),
                          "jeans": ("Jeans", "s. vaqueros.")})

    def test_a_headword_written_twice_is_refused_naming_both_places(self):
        cases = [("across two files", {"a.tsv": "Key\ts. llave.\n", "b.tsv": "# x\nkey\ts. clave.\n"},
                  ["b.tsv:2", "a.tsv:1"]),
                 ("in one file", {"a.tsv": "Mine\tpron. mío.\nMine\ts. mina.\n"}, ["a.tsv:2", "a.tsv:1"])]
        for name, files, places in cases:
            with self.subTest(name):
                with self.assertRaises(SupplementError) as refused:
                    read_supplement(self.folder(files))
                for place in places:
                    self.assertIn(place, str(refused.exception))

    def test_a_line_without_one_tab_is_refused(self):
        with self.assertRaisesRegex(SupplementError, r"a\.tsv:1: not headword TAB translation"):
            read_supplement(self.folder({"a.tsv": "Jeans s. vaqueros.\n"}))


if __name__ == "__main__":
    unittest.main()
