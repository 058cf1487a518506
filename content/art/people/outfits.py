"""What each body wears. (0, 0) is the floor between the feet."""

from dataclasses import dataclass

from kit import *
from kit.ornaments import bead, blossom, cord

from . import props

NECK = -73
WAIST = -45
SHORT, KNEE, LONG = -25, -18, -11
CHARCOAL = "#463A4A"

# Collars and trimmings take the outfit and are drawn on the chest, whose middle is turned to x = 6.


def crossed(outfit):
    inner = fill("M-6 -74L6 -60L16 -74Z", WHITE)
    return inner + cord("M-8 -72L6 -58", outfit.trim, 3.4, 1) + cord("M16 -72Q8 -56 -5 -47", outfit.trim, 3.4, 1)


def buttoned(outfit):
    frogs = "".join(cord(f"M2 {y}h10", outfit.trim, 1.4, 0.6) + bead(7, y, 1.7, outfit.trim) for y in (-61, -55, -49))
    return stroke("M6 -70Q8 -56 7 -44", edge(outfit.top), 1.2) + cord("M-9 -71Q5 -62 16 -71", outfit.trim, 3, 1) + frogs


def badged(outfit):
    crane = stroke("M1 -53q4 -6 6 -1q2 -5 6 -2", WHITE, 1.6)
    return cord("M-9 -71Q5 -61 16 -71", WHITE, 3, 1) + shape(rounded(-2, -61, 17, 12, 1), "#2F4A8A", 1.8, GOLD) + crane


def caped(outfit):
    lobes = "M-20 -74Q-24 -58 -10 -60Q-6 -52 2 -57Q7 -50 12 -57Q22 -56 22 -74Z"
    return shape(lobes, outfit.trim, 1.3) + bead(7, -61, 2.6, JADE)


def flowers(x, y, colour):
    return blossom(x, y, 3.8, colour, CREAM, 0)


def coins(x, y, colour):
    return stroke(oval(x, y, 3.6) + rounded(x - 1, y - 1, 2, 2), colour, 1.1)


def clouds(x, y, colour):
    return stroke(f"M{x - 5} {y + 2}h7a2.6 2.6 0 1 0 -2.6 -3", colour, 1.3)


TOWEL = cel(
    "M-17 -70L-7 -72Q-3 -60 -4 -47L-14 -46Q-13 -60 -17 -70Z", WHITE, stroke("M-15 -51l12 -1", BLUE, 1.6), (-1, -1), 1.4
)
PENDANT = stroke("M-7 -42v9", RED, 1.4) + cord("M-7 -28v6", RED, 2, 0.7) + bead(-7, -31, 3.6, JADE)
PURSE = cel("M-9 -41q-9 13 0 13q9 0 0 -13Z", RED, nudge=(-1, -1), width=1.3) + stroke("M-11 -38h4", GOLD, 1.6)
PATCH = shape("M-13 -37l8 -1l1 7l-8 1Z", "#F3D9A0", 1)
KEYS = stroke(oval(-13, -39, 3), GOLD, 1.6) + cord("M-14 -36l-2 8h3M-11 -36l1 7h2", GOLD, 1.2, 0.7)


@dataclass(frozen=True)
class Outfit:
    top: str
    trim: str
    sash: str
    hem: int
    skirt: str = None
    """The colour below the sash, where it is not the top's."""
    sleeves: str = None
    """Their colour, where the top is a waistcoat."""
    cuff: float = 7.5
    """Half the width of a sleeve's opening."""
    girth: float = 19
    """Half the width of the waist."""
    collar: callable = crossed
    motif: callable = None
    apron: str = None
    trinket: str = ""
    trousers: str = CHARCOAL
    shoes: str = "#352832"
    tool: callable = props.ladle
    """What the leading hand works with."""


OUTFITS = {
    101: Outfit("#8465C9", PAPER, GOLD, KNEE),
    102: Outfit("#DCEEF2", "#4C93C4", "#4C93C4", LONG, cuff=10, girth=18, trinket=PENDANT),
    103: Outfit("#E0913A", PAPER, "#4E8A45", SHORT, cuff=6, trinket=PATCH, trousers="#6B5540", shoes="#C99A4E"),
    104: Outfit("#A8763A", PAPER, "#5E3A2A", LONG, cuff=10, motif=clouds),
    105: Outfit(
        "#2B7F86", GOLD, "#8E2F4A", LONG, sleeves="#D9A441", girth=24, collar=buttoned, motif=coins, trinket=PURSE
    ),
    106: Outfit("#BE2B3C", GOLD, JADE, LONG, cuff=11, girth=22, collar=badged, motif=clouds),
    201: Outfit("#F9A9C0", WHITE, "#A064C4", LONG, "#F07FA2", cuff=10, girth=16, motif=flowers, shoes=RED),
    202: Outfit("#FAD04C", WHITE, RED, KNEE, "#45B391", girth=16, trousers=PAPER, shoes=RED),
    203: Outfit("#3B559A", "#C9DCF5", RED, KNEE, cuff=6, girth=18, motif=flowers, apron="#9DBCE8"),
    204: Outfit("#86466F", "#E9C77A", "#4F3A5C", LONG, "#5F5674", girth=21, collar=buttoned),
    205: Outfit("#FBF8F0", "#2FA3A0", "#2FA3A0", LONG, "#8ADAD0", cuff=10, girth=16, trinket=PENDANT, shoes="#2FA3A0"),
    206: Outfit("#F5BC3A", RED, RED, LONG, cuff=11.5, girth=17, collar=caped, motif=flowers, shoes=RED),
    121: Outfit("#3F8AD6", WHITE, PAPER, SHORT, cuff=6, apron=PAPER, trinket=TOWEL, tool=props.order_slip),
    122: Outfit("#3A9C84", GOLD, CHARCOAL, LONG, sleeves=CHARCOAL, collar=buttoned, trinket=KEYS, tool=props.abacus),
    123: Outfit(WHITE, RED, RED, SHORT, cuff=6, girth=23, apron=RED),
    124: Outfit(RED, GOLD, GOLD, LONG, cuff=9, collar=buttoned, motif=coins, tool=props.fan),
    221: Outfit("#EE7F96", WHITE, PAPER, KNEE, "#3F8AD6", cuff=6, girth=16, apron=PAPER, trinket=TOWEL, shoes=RED,
                tool=props.order_slip),
    222: Outfit("#4DB596", PAPER, GOLD, LONG, "#2C6670", girth=16, collar=buttoned, trinket=KEYS, tool=props.abacus),
    223: Outfit(WHITE, "#EE7F96", "#F08A3C", KNEE, cuff=6, girth=18, collar=buttoned, apron="#F08A3C"),
    224: Outfit("#E5432F", GOLD, GOLD, LONG, cuff=9, girth=16, motif=flowers, shoes=RED, tool=props.fan),
    301: Outfit("#D9503C", GOLD, JADE, LONG, "#2C6670", girth=22, collar=buttoned, apron=PAPER, trinket=KEYS, shoes=RED,
                tool=props.fan),
}
