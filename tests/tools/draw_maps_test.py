"""The map generator: the layout that the game relies on, and the mistakes that it must refuse."""

import copy
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from draw_maps import MapError, Town, read_art, read_description


class DrawMaps(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.description, cls.art = read_description(), read_art()

    def test_the_door_is_the_only_way_into_a_room_at_the_middle_of_the_map(self):
        for level, last_x, last_y in ((1, 21, 20), (12, 27, 25), (25, 33, 32)):
            with self.subTest(level=level):
                town = Town(self.description, self.art, level).build()
                marks = {(x, y): mark for y, row in enumerate(town["info"]) for x, mark in enumerate(row)}
                room = {tile for tile, mark in marks.items() if mark == "r"}
                around = {(x + i, y + j) for x, y in room for i in (-1, 0, 1) for j in (-1, 0, 1)} - room
                self.assertEqual((min(room), max(room)), ((14, 13), (last_x, last_y)))
                self.assertEqual([tile for tile in around if marks[tile] not in "#w"], [(13, 18)])
                self.assertEqual(marks[12, 18], "d")
                self.assertAlmostEqual(town["size"] // 2, (14 + last_x + 1) / 2, delta=1)

    def test_a_faulty_description_is_refused(self):
        across_the_street = [["bush", x, -6] for x in range(-12, 25)]
        cases = (
            ("no sprite palace", lambda town: town["props"]["near"].append(["palace", -9, 0])),
            ("inside the room", lambda town: town["props"]["near"].append(["tree", 2, 2])),
            ("no way leads", lambda town: town["props"]["door"].extend(across_the_street)),
            ("no way leads", lambda town: town["props"]["door"].append(["bush", 1, 0])),
            ("function 6", lambda town: town["buildings"].pop("cinema")),
        )
        for message, spoil in cases:
            with self.subTest(message), self.assertRaisesRegex(MapError, message):
                description = copy.deepcopy(self.description)
                spoil(description)
                Town(description, self.art, 1).build()


if __name__ == "__main__":
    unittest.main()
