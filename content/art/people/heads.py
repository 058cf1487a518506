"""Every head, from the front, from the back and smiling."""

from dataclasses import dataclass

from kit import *

from .faces import *
from .headwear import *

PIXELS_PER_UNIT = 179.2
CANVAS = (144, 168)
CENTRE = (72, 90)
NECK = 33
"""The pivot's distance below the middle of the head; the chin hangs a little lower, over the collar."""
PORTRAIT_DENSITY = 2.5

FAIR = "#FFE6CE"
TAN = "#F4C496"


@dataclass(frozen=True)
class Head:
    outline: str
    fringe: str
    """None for a bald head."""
    colour: str
    eye: callable
    mouth: str
    wear: tuple
    brow: tuple = SOFT_BROW
    skin: str = SKIN
    marks: str = ""

    def front(self, smiling=False):
        eye, mouth = (merry, LAUGH) if smiling else (self.eye, self.mouth)
        locks = hair(self.fringe, self.colour)[0] if self.fringe else ""
        fringe_shadow = place(fill(self.fringe, "#D9715A", 0.3), 0, 4) if self.fringe else self._shine()
        features = self.marks + cheeks(0.9 if smiling else 0.65) + fringe_shadow
        features += eyes(eye) + brows(self.brow, self.colour) + place(mouth, MIDLINE, 26)
        face = skin_shape(self.outline, self.skin, features) + locks + ear(-38, self.skin)
        return self._layers("under", "tail") + face + self._layers("over", "front")

    def back(self):
        skull = skin_shape(self.outline, self.skin, glow(40, 23, 9, 8, BLUSH) + self._shine())
        locks = hair(self.fringe, self.colour)[1] if self.fringe else ""
        tail = place(self._layers("tail"), 20, 0)
        return (
            self._layers("under")
            + skull
            + locks
            + ear(33, self.skin)
            + self._layers("over")
            + tail
            + self._layers("back")
        )

    def _layers(self, *names):
        return "".join(getattr(piece, name) for name in names for piece in self.wear)

    @staticmethod
    def _shine():
        return stroke("M-27 -20Q-22 -30 -11 -33", WHITE, 4, 0.7)


HEADS = {
    101: Head(ROUND, SWEPT, MIDNIGHT, bright, SMILE, (topknot(MIDNIGHT, JADE),)),
    102: Head(OVAL, PARTED, BLACK, bright, SMILE, (scholar_cap("#3F5AA6"),), skin=FAIR),
    103: Head(SQUARE, SPIKY, BROWN, beady, GRIN, (straw_hat(STRAW, RED),), BOLD_BROW, TAN, FRECKLES),
    104: Head(OVAL, None, SNOW, merry, SMILE, (horseshoe(SNOW), goatee(SNOW, 26, 13), moustache(SNOW)), BUSHY_BROW,
              marks=WRINKLES),
    105: Head(PLUMP, COMBED, BLACK, merry, GRIN, (merchant_hat("#8E2F4A"), whiskers(BLACK))),
    106: Head(CHILD, None, BLACK, bright, LAUGH, (tuft(BLACK),)),
    107: Head(SQUARE, COMBED, BROWN, beady, GRIN, (full_beard(BROWN), headband(PAPER)), STERN_BROW, TAN),
    108: Head(PLUMP, COMBED, BLACK, keen, SMIRK, (magistrate_hat(), whiskers(BLACK), goatee(BLACK, 16)), BOLD_BROW),
    109: Head(ROUND, None, BROWN, serene, SMILE, (monk_marks(),), BOLD_BROW),
    110: Head(OVAL, SPIKY, BLACK, keen, SMIRK, (ponytail(BLACK, BLUE), headband(BLUE, WHITE)), STERN_BROW, marks=SCAR),
    111: Head(SQUARE, COMBED, GREY, beady, SMILE, (sun_hat("#A9915A", DARK_WOOD), goatee(GREY, 12, 10), moustache(GREY)),
              BUSHY_BROW, TAN, WRINKLES),
    112: Head(
        OVAL,
        COMBED,
        "#6E6878",
        beady,
        SMILE,
        (topknot("#6E6878", PAPER, 11), spectacles(DARK_WOOD), goatee("#6E6878", 14)),
    ),
    121: Head(ROUND, SPIKY, BROWN, bright, LAUGH, (kerchief("#2F74C0", WHITE),)),
    122: Head(OVAL, SWEPT, CHESTNUT, beady, GRIN, (soft_cap("#D9822B"),), marks=FRECKLES),
    123: Head(ROUND, COMBED, BLACK, beady, SMILE, (skullcap("#43294F", GOLD, JADE), spectacles("#D49A2A"))),
    124: Head(
        SQUARE,
        COMBED,
        GREY,
        serene,
        SMIRK,
        (skullcap("#8E2F2F", BLACK, GOLD), whiskers(GREY), goatee(GREY, 14)),
        BUSHY_BROW,
    ),
    125: Head(PLUMP, COMBED, BLACK, beady, LAUGH, (toque(RED, 76), moustache(BLACK)), BOLD_BROW),
    126: Head(SQUARE, SPIKY, CHESTNUT, keen, GRIN, (toque(BLUE, 66),), STERN_BROW, TAN),
    127: Head(OVAL, PARTED, BROWN, bright, GRIN, (topknot(BROWN, GOLD), headband(RED, GOLD))),
    201: Head(ROUND, BANGS, CHESTNUT, lashes, SMILE, (twin_buns(CHESTNUT, "#4FCDB8"),)),
    202: Head(OVAL, PARTED, BLACK, lashes, SMILE, (high_bun(BLACK), side_locks(BLACK), hairpin(BLOSSOM)), skin=FAIR),
    203: Head(ROUND, PARTED, BROWN, lashes, SMILE, (kerchief("#35508F", "#9DBCE8", dotted=True),), marks=FRECKLES),
    204: Head(ROUND, COMBED, "#DAD5DE", merry, SMILE, (low_bun("#DAD5DE", JADE), headband("#6B3A63", JADE), earring(GOLD)),
              marks=WRINKLES),
    205: Head(CHILD, BANGS, BROWN, lashes, LAUGH, (pigtails(BROWN, RED),)),
    206: Head(PLUMP, COMBED, BLACK, beady, ROSEBUD, (topknot(BLACK, RED, 17), earring(JADE)), marks=BEAUTY_SPOT),
    207: Head(OVAL, SWEPT, BLACK, lashes, SMILE, (braid(BLACK, RED), clasp(WHITE))),
    208: Head(OVAL, BANGS, BLACK, keen, ROSEBUD, (opera_crown(),), skin="#FFF4EA", marks=STAGE_PAINT),
    209: Head(OVAL, SWEPT, "#5C2733", keen, SMIRK, (ponytail("#5C2733", RED), earring(RED))),
    210: Head(ROUND, BANGS, BROWN, lashes, GRIN, (braid(BROWN, JADE), sun_hat(STRAW, JADE), hat_flower(WHITE))),
    211: Head(
        OVAL, COMBED, BLACK, serene, ROSEBUD, (high_bun(BLACK), tiara(), earring(WHITE)), skin=FAIR, marks=BROW_FLOWER
    ),
    212: Head(CHILD, BANGS, MIDNIGHT, lashes, SMILE, (bob(MIDNIGHT), clasp(GOLD))),
    221: Head(ROUND, SWEPT, BROWN, lashes, GRIN, (kerchief("#EE7F96", WHITE), braid(BROWN, WHITE))),
    222: Head(OVAL, PARTED, MIDNIGHT, lashes, SMILE, (low_bun(MIDNIGHT, GOLD), spectacles(RED), clasp(JADE))),
    223: Head(ROUND, BANGS, CHESTNUT, lashes, GRIN, (pigtails(CHESTNUT, GOLD), toque("#EE7F96", 68))),
    224: Head(ROUND, BANGS, BLACK, lashes, LAUGH, (twin_buns(BLACK, RED), earring(JADE))),
    225: Head(
        OVAL,
        PARTED,
        BROWN,
        lashes,
        ROSEBUD,
        (looped_buns(BROWN, BLOSSOM), side_locks(BROWN)),
        skin=FAIR,
        marks=BROW_FLOWER,
    ),
    341: Head(PLUMP, PARTED, "#4E2C28", lashes, LAUGH, (topknot("#4E2C28", JADE, 17), hairpin(RED), earring(GOLD)),
              marks=BEAUTY_SPOT),
}


def _sprite(name, drawing, **options):
    x, y = CENTRE
    return Sprite(name, *CANVAS, place(silhouette(drawing), x, y), (x, y + NECK), PIXELS_PER_UNIT, **options)


def sprites():
    for number, head in HEADS.items():
        yield _sprite(f"head{number}B", head.front(), density=PORTRAIT_DENSITY)
        yield _sprite(f"head{number}X", head.front(smiling=True))
        yield _sprite(f"head{number}T", head.back())
