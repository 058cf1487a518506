"""Face shapes and features. (0, 0) is the middle of the head, which is turned to the right."""

from kit import *

MIDLINE = 7
EYES = ((-11, -1), (24, 1))
"""Each eye's x, and the way that leads away from the nose."""
EYE_LEVEL = 10
BLUSH = "#FF7B72"
LIPS = "#B8352F"

_SKULL = "M-40 -2C-42 -28 -24 -41 0 -41C24 -41 41 -28 41 -4"
ROUND = _SKULL + "C41 3 43 8 43 15C43 31 24 38 5 38C-20 38 -39 29 -40 -2Z"
OVAL = _SKULL + "C41 3 42 8 41 14C39 29 20 39 8 39C-14 39 -38 28 -40 -2Z"
PLUMP = _SKULL + "C41 3 47 9 47 19C47 35 26 40 4 40C-22 40 -44 35 -43 14Z"
SQUARE = _SKULL + "C41 4 43 14 41 25C39 36 24 39 5 39C-14 39 -32 37 -37 26Q-40 16 -40 -2Z"
CHILD = "M-38 2C-40 -24 -24 -38 0 -38C24 -38 39 -24 39 0C40 6 43 11 43 19C42 33 22 37 5 37C-20 37 -38 31 -38 2Z"


def skin_shape(d, skin, details="", nudge=(-3, -3)):
    return cel(d, skin, details, nudge, shadow=mix(skin, "#D9715A", 0.3), line=mix(skin, "#6B2A1C", 0.75))


def ear(x, skin):
    return skin_shape(oval(x, 14, 6.5, 8), skin, stroke(f"M{x + 2} 11q-5 0 -2 7", "#D9876A", 1.6), (-1, -1))


# An eye is drawn about its own centre, with +x leading away from the nose.


def bright():
    iris = fill(oval(0, 5, 4.6, 4), "#B0622B") + fill(oval(0, 0.5, 3, 3.8), "#2B1410")
    ball = oval(0, 0, 6, 7.6)
    white = fill(oval(1, 0.3, 7.4, 7.4), WHITE)
    return white + fill(ball, INK) + clip(ball, iris) + stroke("M-6 -4Q0 -10.5 8 -3.5", INK, 2.6)


def lashes():
    return bright() + stroke("M6 -5l4.5 -2.5M7.5 -3l3.5 0", INK, 1.8)


def keen():
    return clip("M-10 -2.5L10 -6.5V10H-10Z", bright()) + stroke("M-7 -3L9 -6.5", INK, 3)


def beady():
    return fill(oval(0, 0, 4.2, 5.6), INK)


def merry():
    return stroke("M-6.5 3Q0 -7 7 3", INK, 3)


def serene():
    return stroke("M-6.5 0Q0 6 7.5 -1", INK, 2.8)


def eyes(kind):
    pair = "".join(place(kind(), x, EYE_LEVEL, mirror=way < 0) for x, way in EYES)
    if kind in (merry, serene):
        return pair
    size = 1.6 if kind is beady else 2.3
    glints = (oval(x - 1.6, EYE_LEVEL - 2, size) + oval(x + 2.2, EYE_LEVEL + 3, size / 2.4) for x, _ in EYES)
    return pair + fill("".join(glints), WHITE)


SOFT_BROW = ("M-4 -14Q1 -17 6 -14", 1.8)
BOLD_BROW = ("M-5 -13Q1 -16 7 -13", 3.6)
STERN_BROW = ("M-6 -9.5L7 -14.5", 3.6)
BUSHY_BROW = ("M-4 -12Q4 -16 10 -7", 5)


def brows(brow, colour):
    d, width = brow
    one = stroke(d, edge(colour), width + 1) + stroke(d, colour, width - 1)
    return "".join(place(one, x, EYE_LEVEL, mirror=way < 0) for x, way in EYES)


# A mouth is drawn about its own centre.

SMILE = stroke("M-5 -1Q0 4 5 -1", "#8A2E22", 2)
SMIRK = stroke("M-4 1Q2 2.5 6 -2", "#8A2E22", 2)
ROSEBUD = shape("M-4.5 0Q-2 -3 0 -1.2Q2 -3 4.5 0Q0 5.5 -4.5 0Z", RED, 1, LIPS)
_OPEN = "M-7 -2.5Q0 -1 7 -2.5Q6 8 0 8Q-6 8 -7 -2.5Z"
LAUGH = (
    fill(_OPEN, "#7A1F22")
    + clip(_OPEN, fill(oval(0, 8, 5, 4.5), "#FF8585") + fill("M-7 -4H7V0.6H-7Z", WHITE))
    + stroke(_OPEN, "#6B2A1C", 1.4)
)
GRIN = place(LAUGH, scale=0.75)


def cheeks(strength):
    nose = stroke(f"M{MIDLINE + 1} 16q3 2 0 3.6", "#D9876A", 1.6)
    return glow(-20, 22, 12, 8, BLUSH, strength) + glow(33, 22, 10, 8, BLUSH, strength) + nose


WRINKLES = stroke("M-21 11l-4 -1M-21 14l-4 2M34 11l3 -1M-4 -13q11 -3 22 0M0 -18q7 -2 14 0", "#D9977A", 1.3)
FRECKLES = fill("".join(oval(x, y, 0.9) for x, y in ((-20, 21), (-15, 23), (-22, 25), (30, 22), (35, 21))), "#B8673F")
BEAUTY_SPOT = fill(oval(21, 28, 1.4), INK)
BROW_FLOWER = fill("M7 -11q3.5 4 0 8q-3.5 -4 0 -8Z" + oval(2.5, -5, 1.3) + oval(11.5, -5, 1.3), RED)
STAGE_PAINT = glow(-16, 8, 18, 20, "#F2386B", 0.8) + glow(29, 8, 16, 20, "#F2386B", 0.8)
SCAR = stroke("M-24 18l7 9M-23 24l5 -3", "#C4604C", 1.5)
