"""Pieces of food, each drawn about (0, 0) for a plate 100 wide."""

import math
from itertools import cycle

from .ornaments import cord
from .palette import GOLD, INK, WHITE, edge, light, mix, shade
from .svg import cel, fill, oval, place, polygon, rounded, shape, stroke

DOUGH = "#FFF8EA"
GREEN = "#4FA83D"
SPRING = "#8CD04E"
CHILLI = "#E5352B"
ROAST = "#C8622A"
SOY = "#7E3519"
YOLK = "#FFC531"
FRIED = "#F0A93C"
CORAL = "#FF8A5C"
GOLDEN_ANGLE = 2.39996


def glint(d, width=2.4):
    return stroke(d, WHITE, width, 0.7)


def bite(d, colour, details="", width=1.7):
    """A cel shape with a warm shadow, which keeps pale food from turning grey."""
    return cel(d, colour, details, (-2, -2.5), width, shadow=mix(colour, "#A8481F", 0.26))


def heap(pieces, count, rx, ry, height=0, spin=60):
    """`pieces` in turn, spread evenly over an oval and piled towards its middle."""
    spots = []
    for i in range(count):
        reach, turn = math.sqrt((i + 0.3) / count), i * GOLDEN_ANGLE
        x, y, z = rx * reach * math.cos(turn), ry * reach * math.sin(turn), height * (1 - reach**2)
        spots.append((y + z * 0.8, x, y - z, spin * math.sin(i * 7.3)))
    return "".join(place(piece, x, y, angle=tilt) for piece, (_, x, y, tilt) in zip(cycle(pieces), sorted(spots)))


def ring(piece, count, rx, ry, radiate=False):
    turns = sorted((math.tau * (i + 0.5) / count for i in range(count)), key=math.sin)
    spots = ((rx * math.cos(turn), ry * math.sin(turn)) for turn in turns)
    return "".join(place(piece, x, y, angle=math.degrees(math.atan2(y, x)) if radiate else 0) for x, y in spots)


def at(piece, *spots):
    """Copies of `piece`; each spot is x, y and optionally a scale and an angle."""
    return "".join(place(piece, *spot) for spot in spots)


def cube(colour, size=8, top=None):
    s = size
    lid = polygon(((-s, -s * 0.45), (0, -s), (s, -s * 0.45), (0, s * 0.1)))
    side = polygon(((0, s * 0.1), (s, -s * 0.45), (s, s * 0.5), (0, s * 1.05)))
    outline = polygon(((-s, -s * 0.45), (0, -s), (s, -s * 0.45), (s, s * 0.5), (0, s * 1.05), (-s, s * 0.5)))
    faces = fill(lid, top or light(colour, 0.5)) + fill(side, mix(colour, "#A8481F", 0.22))
    return fill(outline, colour) + faces + stroke(outline, edge(colour), 1.5)


def nugget(colour):
    return bite("M-8 -2Q-8 -8 -1 -7Q7 -9 8 -2Q11 5 3 7Q-10 9 -8 -2Z", colour, glint("M-4 -3q2 -2 4 -1", 1.8))


def ball(colour, radius, details=""):
    shine = glint(f"M{-radius * 0.6} {-radius * 0.2}q1 {-radius * 0.4} {radius * 0.45} {-radius * 0.45}")
    return bite(oval(0, 0, radius, radius * 0.92), colour, details + shine)


def strip(colour, length=11, width=4):
    d = f"M{-length} 1Q0 -4 {length} 1"
    return cord(d, colour, width, 1.2) + place(stroke(d, light(colour, 0.45), width / 3.5), 0, -width / 5, 0.7)


def speck(colour, rx=2.2, ry=1.6):
    return shape(oval(0, 0, rx, ry), colour, 0.8)


def leaf(colour=GREEN):
    return cel("M0 0Q10 -12 26 0Q10 11 0 0Z", colour, stroke("M2 0H20", light(colour, 0.45), 1.3), (-1, -2), 1.5)


def meat_slice(skin, flesh):
    """One slice of a carved bird, standing on edge."""
    return bite(
        "M-7 9Q-10 -13 1 -14Q9 -13 7 9Q0 12 -7 9Z",
        flesh,
        stroke("M-8 0Q-7 -14 1 -13Q8 -13 8 0", skin, 9) + glint("M-4 -8q1 -3 4 -3", 1.6),
    )


def bun(colour=DOUGH):
    pleats = stroke("M0 -15Q-9 -10 -11 -2M0 -15Q-3 -8 -4 0M0 -15Q4 -8 4 0M0 -15Q9 -10 11 -2", "#DDBD98", 1.4)
    return (
        bite("M0 -18Q6 -14 12 -9Q22 2 14 10Q0 16 -14 10Q-22 2 -12 -9Q-6 -14 0 -18Z", colour, pleats)
        + fill(oval(0, -14, 2), CHILLI)
    )


def dumpling(colour, filling=""):
    pleats = stroke("M-10 -7l2 6M-3.5 -10l1 7M3.5 -10l-1 7M10 -7l-2 6", mix(colour, "#A8481F", 0.35), 1.3)
    return bite(
        "M-18 4Q-17 -5 -11 -7Q-8 -12 -3.5 -10Q0 -14 3.5 -10Q8 -12 11 -7Q17 -5 18 4Q0 15 -18 4Z",
        colour,
        filling + pleats,
    )


def egg(colour, details=""):
    return bite(
        "M0 -17C9 -17 14 -4 14 3C14 20 -14 20 -14 3C-14 -4 -9 -17 0 -17Z", colour, details + glint("M-8 -2q1 -7 5 -10")
    )


def bok_choy():
    leaves = at(bite("M0 4Q-14 -2 -11 -14Q-9 -23 0 -23Q9 -23 11 -14Q14 -2 0 4Z", GREEN, stroke("M0 2V-17M0 -6l-5 -6M0 -8l5 -6", "#BFE89A", 1.3)),
                (-3, 1, 0.9, -28), (3, 1, 0.9, 28), (0, -1))
    return leaves + bite("M-9 -4Q-4 0 -3 -7Q0 -2 3 -7Q4 0 9 -4Q5 4 9 12Q9 20 0 20Q-9 20 -9 12Q-5 4 -9 -4Z", "#EAF7CE",
                         stroke("M-3 0Q-1 8 -4 16M3 0Q1 8 4 16", "#A6D278", 1.2))


def belly_pork(skin, lean, fat):
    """A block of streaky pork."""
    layers = stroke("M-16 0L0 7L16 0M-16 8L0 15L16 8", fat, 3) + fill("M0 0L16 -7V20H0Z", INK, 0.14)
    block = cel("M-15 -8L0 -14L15 -8Q17 2 15 11L0 18L-15 11Q-17 2 -15 -8Z", lean, layers, (0, 0), 1.7)
    return (
        block + shape("M-15 -8L0 -15L15 -8Q16 -5 14 -5L0 1L-14 -5Q-16 -5 -15 -8Z", skin, 1.5) + glint("M-9 -8l7 -3", 2)
    )


def fish(colour, belly, details=""):
    fin = mix(colour, INK, 0.15)
    rays = stroke("M30 -1l11 -7M30 1l11 5", shade(fin), 1.2)
    fins = (
        bite("M22 0Q32 -6 44 -16Q42 -2 39 0Q42 4 44 13Q32 6 22 0Z", fin, rays)
        + bite("M-12 -13Q0 -27 16 -19L15 -8Z", fin)
    )
    scales = stroke(
        "".join(f"M{x} {y}q4 3.5 0 7" for x in (-8, 2, 12) for y in (-10 + x % 4, -1)), shade(colour, 0.3), 1.3
    )
    marks = (
        fill(oval(-6, 17, 34, 10), belly)
        + scales
        + stroke("M-20 -12Q-12 0 -20 12", edge(colour), 1.5)
        + glint("M-12 -12q10 -3 20 1")
    )
    body = bite("M-41 1C-30 -20 6 -22 29 -3V3C6 19 -28 19 -41 1Z", colour, marks + details)
    return (
        fins
        + body
        + shape(oval(-29, -2, 3.8), WHITE, 1.2)
        + fill(oval(-29, -2, 1.9), INK)
        + bite("M-14 6q10 0 12 11q-10 0 -12 -11Z", fin)
    )


def shrimp(colour=CORAL, whole=False):
    bands = stroke("M-3 -13l1 9M6 -12l-4 9M14 -4l-9 3M13 6l-8 -4", light(colour, 0.7), 1.6)
    tail = bite("M3 9L-8 6L-6 11L-8 17Z", mix(colour, CHILLI, 0.6), width=1.3)
    body = bite("M-10 -10C2 -18 17 -9 14 3Q12 12 1 13L0 8Q7 5 4 -1Q0 -5 -8 0Q-14 -4 -10 -10Z", colour, bands, 1.5)
    if not whole:
        return tail + body
    feelers = stroke("M-20 -6Q-26 -22 -4 -20M-21 -5Q-30 6 -16 10M-11 -1l-2 5M-7 -1l-1 5M-3 -2v4", edge(colour, 0.3), 1)
    head = bite(
        "M-6 -13Q-16 -14 -24 -6Q-16 1 -6 -1Q-3 -7 -6 -13Z", mix(colour, CHILLI, 0.35), glint("M-12 -10h4", 1.4), 1.5
    )
    return feelers + tail + body + head + fill(oval(-15, -7, 1.6), INK)


def drumstick(colour):
    bone = cord("M12 0H25", DOUGH, 3.4, 1.2) + at(shape(oval(0, 0, 3), DOUGH, 1.3), (27, -2.4), (27, 2.4))
    return bone + bite("M-14 0C-14 -13 4 -12 17 -3V3C4 12 -14 13 -14 0Z", colour, glint("M-9 -3q3 -4 9 -3"))


def bird(colour):
    """Trussed for the table."""
    body = bite("M-31 2C-32 -26 14 -30 24 -6C30 16 -28 24 -31 2Z", colour, glint("M-23 -6q4 -10 16 -11", 3.4))
    wing = bite("M-24 3Q-14 -3 -9 4Q-12 14 -21 11Z", colour)
    return (
        place(drumstick(shade(colour, 0.12)), 12, -13, 0.9, -42) + body + wing + place(drumstick(colour), 11, 2, 1, -30)
    )


def steam(x, y):
    return at(stroke("M0 0q-5 -6 0 -11t0 -11", WHITE, 4, 0.75), (x - 14, y + 2, 0.8), (x, y - 2), (x + 14, y + 2, 0.8))


SCALLION = shape(oval(0, 0, 2.9, 2.2), SPRING, 0.9) + fill(oval(0, -0.2, 1.1, 0.8), "#E9F8C8")
PEPPER = bite("M-7 -3Q2 -5 10 2Q0 5 -7 3Z", CHILLI, glint("M-4 -1h5", 1.2), 1.2)
SPRIG = at(leaf(), (0, 0, 0.45, -150), (0, 0, 0.45, -30), (0, 0, 0.5, -90))
MUSHROOM = bite(oval(0, 0, 10, 8), "#7B4630", stroke("M-4 -4l7 5M3 -4l-7 5", "#F3DDB8", 2))
GOJI = speck(CHILLI, 3.2, 1.9)
TOMATO = bite("M-10 -3Q0 0 10 -3Q8 8 0 8Q-8 8 -10 -3Z", "#F04A32", stroke("M-4 2h1M2 2h1", GOLD, 1.6))
CUCUMBER = bite(
    rounded(-10, -5, 20, 11, 4), "#D5F0A0", stroke("M-10 -4H10", "#2F8A3A", 6) + stroke("M-4 2h1M2 2h1", WHITE, 1.5)
)
