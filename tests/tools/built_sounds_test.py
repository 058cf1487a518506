"""The built sounds as a player hears them: built_sounds_test.py AUDIO_DIR"""

import json
import re
import subprocess
import sys
import unittest
from array import array
from pathlib import Path

sys.dont_write_bytecode = True
AUDIO = Path(sys.argv.pop(1) if len(sys.argv) > 1 else "assets/audio")
TUNES = {"yingye": 90, "turbo": 45, "store": 45, "connect3bgm": 45, "tappyplane": 45}
RATE = 44100


def stats(path):
    """sox's statistics of the mixed-down sound, with room before and after for its meter to settle."""
    command = ["sox", str(path), "-n", "remix", "-", "pad", "0.3", "0.3", "stats", "-w", "0.05"]
    report = subprocess.run(command, capture_output=True, text=True, check=True).stderr
    return {label: float(re.search(rf"^{label} dB\s+(\S+)", report, re.M)[1]) for label in ("Pk lev", "RMS lev", "RMS Pk")}


def samples(path):
    command = ["sox", str(path), "-t", "f32", "-c", "1", "-r", str(RATE), "-"]
    decoded = array("f")
    decoded.frombytes(subprocess.run(command, capture_output=True, check=True).stdout)
    return decoded


class BuiltSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.names = json.loads((AUDIO / "index.json").read_text(encoding="utf-8"))
        cls.levels = {name: stats(AUDIO / f"{name}.ogg") for name in cls.names}

    def test_tunes_are_long_enough_and_loop_without_a_click_or_a_gap(self):
        for name, least in TUNES.items():
            with self.subTest(name):
                sound = samples(AUDIO / f"{name}.ogg")
                self.assertGreaterEqual(len(sound) / RATE, least)
                steps = sorted(abs(sound[i + 1] - sound[i]) for i in range(0, len(sound) - 1, 101))
                self.assertLess(abs(sound[0] - sound[-1]), steps[int(len(steps) * 0.99)])
                tail = sound[-RATE // 20 :]
                self.assertGreater(max(map(abs, tail)), 0.002, "the end falls silent before the loop")

    def test_nothing_clips_and_the_music_stays_under_the_effects(self):
        effects = {name: level for name, level in self.levels.items() if name not in TUNES}
        self.assertEqual(len(effects), len(self.names) - len(TUNES))
        for name, level in self.levels.items():
            with self.subTest(name):
                self.assertLess(level["Pk lev"], -1)
        loudest_music = max(self.levels[name]["RMS lev"] for name in TUNES)
        for name, level in effects.items():
            with self.subTest(name):
                self.assertGreater(level["RMS Pk"], loudest_music + 3)
                self.assertLess(level["RMS Pk"], -10)


if __name__ == "__main__":
    unittest.main()
