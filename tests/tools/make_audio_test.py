"""The sound builder's checks of the tunes, which refuse a mistake before anything is rendered."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from make_audio import SOURCES, AudioError, check_pentatonic


class Pentatonic(unittest.TestCase):
    def test_the_shipped_tunes_keep_to_their_scales(self):
        tunes = sorted(SOURCES.glob("tunes/*.abc"))
        self.assertEqual(len(tunes), 5)
        for tune in tunes:
            with self.subTest(tune.stem):
                check_pentatonic(tune.read_text(encoding="utf-8"))

    def test_a_fourth_a_seventh_or_a_foreign_accidental_is_refused(self):
        tunes = (
            ("C", "CDEF", "F is not"),
            ("C", "cdeb", "b is not"),
            ("F", "FGAB", "B is not"),
            ("F", "FGA=B", "=B is not"),
            ("G", "GAB^c", "\\^c is not"),
            ("D", "DEF^G", "\\^G is not"),
            ("Am", "ABc", "not a major key"),
        )
        for key, notes, message in tunes:
            with self.subTest(key=key, notes=notes), self.assertRaisesRegex(AudioError, message):
                check_pentatonic(f'K:{key}\nV:1 name="flute"\n{notes} |\n')

    def test_notes_that_the_key_makes_pentatonic_and_texts_that_are_not_notes_pass(self):
        for key, notes in (("F", "FGA=A c/2d"), ("G", "GABde"), ("D", "DEF^FAB"), ("C", '"F"C !f!D E')):
            with self.subTest(key=key, notes=notes):
                check_pentatonic(f"K:{key}\n%%MIDI drum dzdd 64 70\n{notes} |\n")


if __name__ == "__main__":
    unittest.main()
