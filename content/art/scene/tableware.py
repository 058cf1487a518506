"""What food is served and cooked in. Each takes the food, drawn about its own middle, and stands on (0, 0)."""

from kit import *
from kit.food import at, glint, ring
from kit.ornaments import blossom, cord

HEAPED = 1.22
"""The `helping` that makes a pile of small pieces fill its plate."""

CELADON = "#9AD6BC"
BAMBOO = "#E6B866"
CLAY = "#A85A36"
IRON = "#4A4654"
SLATE = "#3E3A4E"


def plate(food, colour=WHITE, band=BLUE, sauce=None, helping=1):
    underside = shape(oval(0, 0, 46, 24), shade(colour, 0.3))
    well = stroke(oval(0, -4, 42, 20.5), band, 2.6) + fill(oval(0, -3, 35, 16), shade(colour, 0.1))
    pool = shape(oval(0, -3, 36, 17), sauce, 1, edge(sauce, 0.3)) if sauce else ""
    return underside + shape(oval(0, -4, 48, 25), colour) + well + pool + place(food, 0, -7, helping)


def banquet_plate(food, colour=RED, sauce=None):
    """The scalloped, gilded dish of the dearest recipes."""
    lobes = ring(shape(oval(0, 0, 10, 7), GOLD, 1.8), 16, 41, 21)
    pool = fill(oval(0, -3, 36, 17), sauce or shade(colour, 0.15))
    return (
        place(lobes, 0, -3)
        + fill(oval(0, -3, 43, 22), GOLD)
        + shape(oval(0, -4, 43, 21.5), colour, 1.4)
        + pool
        + place(food, 0, -7)
    )


def _hollow(colour, liquid, food):
    surface = fill(oval(0, -21, 39, 18), shade(liquid, 0.14)) + fill(oval(1, -19, 37, 16), liquid)
    return (
        shape(oval(0, -22, 44, 22), light(colour, 0.35))
        + clip(oval(0, -22, 39, 18), fill(oval(0, -22, 44), shade(colour)) + surface)
        + place(food, 0, -22)
    )


def bowl(food, liquid, colour=WHITE, band=BLUE):
    flowers = at(blossom(0, 0, 4.5, band, colour, 0), (-30, -1, 0.8), (-15, 6), (2, 8), (19, 5), (32, -3, 0.8))
    body = cel("M-44 -22C-44 4 -24 16 0 16C24 16 44 4 44 -22Z", colour, flowers)
    return shape(oval(0, 11, 21, 9), band) + body + _hollow(colour, liquid, food)


def pot(food, liquid, colour=CLAY):
    ears = cord("M-42 -18q-12 -2 -8 7l8 3M42 -18q12 -2 8 7l-8 3", shade(colour), 3.6)
    glaze = stroke("M-46 -18Q-40 3 0 4Q40 3 46 -18", edge(colour, 0.4), 9) + glint("M-36 2q6 6 14 8")
    return ears + cel("M-44 -22C-50 8 -30 19 0 19C30 19 50 8 44 -22Z", colour, glaze) + _hollow(colour, liquid, food)


def steamer_tier():
    slats = stroke("M-44 -7A44 21 0 0 0 44 -7", shade(BAMBOO, 0.35), 1.6) + stroke("M-9 9v10M-4 9v10", DARK_WOOD, 1.8)
    return cel("M-44 -16V1A44 21 0 0 0 44 1V-16Z", BAMBOO, slats, (-5, -2)) + shape(oval(0, -16, 44, 21), light(BAMBOO))


def steamer(food):
    lining = shape(oval(0, -16, 38, 17), shade(BAMBOO, 0.4), 1.2) + fill(oval(0, -13, 35, 13.5), "#8DBF4E")
    return steamer_tier() + lining + place(food, 0, -19)


def board(food):
    grain = stroke("M-40 -6q20 -8 44 -14M-16 12q24 -4 54 -16", shade(WOOD, 0.2), 1.3)
    return (
        shape(oval(0, 1, 48, 24), DARK_WOOD)
        + cel(oval(0, -5, 48, 24), light(WOOD, 0.2), grain, (0, 0))
        + place(food, 0, -8)
    )


def chopsticks():
    return cord("M12 -4L42 -30M16 -1L47 -23", DARK_WOOD, 2.6, 1.2)


def spoon(colour=WHITE):
    return cel(
        "M14 2Q22 -6 35 -25Q42 -28 42 -21Q33 -8 29 3Q20 8 14 2Z", colour, stroke("M34 -17l4 -6", BLUE, 2), (-1, -1), 1.6
    )


def food_sprite(number, drawing, vapour=""):
    """Shrinks a drawing 100 wide to the size of a dish on a table; `vapour` gets no outline."""
    pivot = (40, 60)
    body = contact_shadow(2, 6, 38, 17) + silhouette(drawing, 1.6) + vapour
    return Sprite(str(number), 80, 82, place(body, *pivot, 0.66), pivot, density=3)
