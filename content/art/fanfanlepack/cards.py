"""The lacquer cards."""

from kit import *
from kit.motifs import *

WIDTH, HEIGHT = 116, 158
MIDDLE = WIDTH / 2, 76
CINNABAR = "#C4302B"


def slab(*colours):
    face = rounded(2, 2, 112, 148, 12)
    return shape(rounded(2, 8, 112, 148, 12), "#5A1E1E") + gradient(face, *colours) + stroke(face, INK, 2)


def corners(colour):
    fret = stroke("M-43-44V-61H-26M-37-48V-55H-30", colour, 2)
    return "".join(tag("g", fret, transform=f"translate({MIDDLE[0]} {MIDDLE[1]}) scale({x} {y})") for x in (-1, 1) for y in (-1, 1))


def back():
    x, y = MIDDLE
    body = slab("#E04A38", CINNABAR, "#A02226") + stroke(rounded(9, 9, 98, 134, 7), GOLD, 2.2) + corners(GOLD)
    body += around(shape(oval(0, -24, 10), GOLD, 1.4), 8, x, y) + shape(oval(x, y, 25), LACQUER, 2.4, "#FFE680")
    body += flower(x, y, 18, GOLD, CINNABAR) + cloud(x, 28, 0.55, GOLD) + cloud(x, 127, 0.55, GOLD)
    return body + clip(rounded(3, 3, 110, 146, 12), fill("M0 70L80 0H104L0 92Z", WHITE, 0.13))


def face():
    ivory = rounded(8, 8, 100, 136, 8)
    return slab(CINNABAR, "#A02226") + gradient(ivory, CREAM, "#FBE6B8") + stroke(ivory, GOLD, 2) + corners("#E3B66A")


def sprites():
    yield picture("cardback", WIDTH, HEIGHT, back())
    yield picture("cardface", WIDTH, HEIGHT, face())
    seal = shape(oval(24, 24, 22), CREAM, 2, INK) + cel(oval(24, 24, 18.5), GREEN, nudge=(-2, -3), width=0)
    yield picture("checkmark", 48, 48, seal + stroke("M14 24l7 8l13-15", WHITE, 5.5))
