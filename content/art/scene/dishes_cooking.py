"""What stands on a stove while a dish is being made."""

from kit import *
from kit.food import *
from kit.ornaments import bead, cord

from .tableware import *

FLAME = (
    shape("M0 6Q-10 4 -6 -5Q-3 -3 0 -14Q10 -2 6 3Q4 6 0 6Z", "#FF7A24", 1.2)
    + fill("M0 5Q-5 2 0 -5Q5 2 0 5Z", "#FFE25A")
)
FIRE = at(FLAME, (-34, 5, 1, -25), (34, 5, 1, 25), (-19, 13, 1, -10), (19, 13, 1, 10), (0, 16))


def wok():
    pan = cord("M38 -22L53 -33", WOOD, 5.5) + cel("M-45 -18Q-36 14 0 14Q36 14 45 -18Z", IRON)
    pan += shape(oval(0, -18, 45, 21), light(IRON)) + fill(oval(0, -17, 40, 17), shade(IRON, 0.5))
    pieces = [strip(GREEN, 8), nugget(FRIED), PEPPER]
    tossed = "".join(place(piece, x, y, 0.85, x * 3) for piece, x, y in zip(pieces, (-18, 0, 17), (-42, -50, -43)))
    return pan + place(heap(pieces, 13, 25, 9, 5), 0, -16) + tossed + FIRE


def stacked_steamer():
    weave = stroke("".join(f"M0 -52L{x} -14" for x in range(-60, 61, 15)), shade(BAMBOO), 1.3)
    lid = cel("M-42 -34Q-30 -56 0 -56Q30 -56 42 -34A42 19 0 0 1 -42 -34Z", light(BAMBOO, 0.15), weave)
    return steamer_tier() + place(steamer_tier(), 0, -17) + lid + cord("M-7 -51q7 -14 14 0", DARK_WOOD, 2.6)


def soup_pot():
    bubbles = heap([ball("#FFF0B8", 5), SCALLION, ball("#FFF0B8", 3.4), GOJI], 11, 30, 12)
    return pot(cord("M14 2L34 -32", WOOD, 4) + bubbles, "#F5C95A", "#8C97A8") + place(FIRE, 0, 4)


def clay_pot():
    lid = cel("M-37 0Q-28 -24 0 -24Q28 -24 37 0A37 16 0 0 1 -37 0Z", "#D9A066", glint("M-25 -4q5 -11 16 -13", 3))
    return pot(place(lid + bead(0, -22, 7, CLAY), 0, -2, angle=-6), "#F5C95A") + place(FIRE, 0, 4)


def roasting_rack():
    coals = heap([nugget("#5A3030"), nugget("#F0521F")], 13, 30, 10)
    tray = shape(oval(0, 3, 46, 20), IRON) + shape(oval(0, -2, 46, 20), light(IRON)) + place(coals, 0, -2)
    frame = cord("M-40 -2V-42M40 -2V-42", IRON, 4) + cord("M-47 -37H50v10", "#B9C1CE", 2.6)
    return tray + frame + at(FLAME, (-20, -8), (0, -6, 1.2), (20, -8)) + place(bird(ROAST), 0, -34, 0.95)


def sprites():
    yield food_sprite(30001, wok())
    yield food_sprite(30002, stacked_steamer(), steam(0, -62))
    yield food_sprite(30003, soup_pot(), steam(-6, -40))
    yield food_sprite(30004, clay_pot(), steam(0, -56))
    yield food_sprite(30005, roasting_rack())
