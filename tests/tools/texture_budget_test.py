"""The textures that the game loads before the player can play, held to their budget: texture_budget_test.py ASSETS"""

import struct
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
ASSETS = Path(sys.argv.pop(1) if len(sys.argv) > 1 else "assets")
BUDGET = 160 * 2**20
HEADER = struct.Struct("<8sIIII")  # magic, checksum, sprites, pages, flags
SPRITE = struct.Struct("<I4H2f4f2ff4fI")
PAGE = struct.Struct("<HHI")


def page_sizes(path):
    """The width and height of each page of an atlas file."""
    data = path.read_bytes()
    magic, _, sprites, pages, _ = HEADER.unpack_from(data)
    if magic != b"LKATLAS2":
        raise ValueError(f"{path} is not an atlas")
    offset = HEADER.size
    for _ in range(sprites):
        offset += SPRITE.size + SPRITE.unpack_from(data, offset)[-1]
    sizes = []
    for _ in range(pages):
        width, height, packed = PAGE.unpack_from(data, offset)
        offset += PAGE.size + packed
        sizes.append((width, height))
    if offset != len(data):
        raise ValueError(f"{path} does not end after its last page")
    return sizes


def start_up_atlases():
    """The loading art, the three of the scene, the floors, the advert's clip and the UI packages."""
    atlases = [ASSETS / "Atlas" / f"{name}.atlas" for name in ("loading", "scene", "people", "walls", "video")]
    atlases += sorted((ASSETS / "Tiledmap" / "tiles").glob("*.asset"))
    return atlases + sorted((ASSETS / "UI" / "fguiPacks").glob("*_atlas0.atlas"))


class TextureBudget(unittest.TestCase):
    def test_the_start_up_textures_fit_in_the_budget(self):
        atlases = start_up_atlases()
        self.assertTrue(all(atlas.exists() for atlas in atlases), atlases)
        self.assertGreater(len(atlases), 10)
        pages = [size for atlas in atlases for size in page_sizes(atlas)]
        self.assertTrue(all(0 < min(size) and max(size) <= 2048 for size in pages), pages)
        decoded = sum(4 * width * height for width, height in pages)
        self.assertLessEqual(decoded, BUDGET, f"{decoded / 2**20:.1f} MiB")


if __name__ == "__main__":
    unittest.main()
