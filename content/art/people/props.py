"""Things held in a hand, which is at (0, 0)."""

from kit import *
from kit.ornaments import blossom, cord


def ladle():
    bowl = cel(oval(0, -20, 7.5, 8.5), "#B9C1CE", shape(oval(-1, -20, 4.5, 6), GOLD, 1), (-2, -1), 1.5)
    return cord("M0 4V-15", WOOD, 2.6) + bowl


def abacus():
    rods = range(-8, 9, 4)
    beads = "".join(oval(x, y - (x % 8 == 0 and y > -12), 1.8, 1.3) for x in rods for y in (-15, -8, -5))
    frame = shape(rounded(-12, -19, 24, 18, 2), DARK_WOOD, 1.4) + fill(rounded(-10, -17, 20, 14), PAPER)
    return place(frame + stroke("M-10 -12.5h20", DARK_WOOD, 1.4) + fill(beads, RED), angle=-35)


def order_slip():
    writing = stroke("M3 -16v9M-1 -16v6M-4 -16v8", INK, 1.2) + stroke("M-6 -19.5H6", RED, 2)
    return place(cel(rounded(-7.5, -21, 15, 20, 1.5), PAPER, writing, (-1, -1), 1.4), angle=-25)


def fan():
    return (
        cord("M0 3V-8", DARK_WOOD, 1.6) + shape(oval(0, -15, 9), PAPER, 1.6, RED) + blossom(0, -15, 5, BLOSSOM, RED, 0)
    )


def chopsticks():
    return cord("M-1 5L-2 -16M2 5L1 -16", RED, 1.3, 0.8)


def morsel():
    return chopsticks() + shape(oval(0, -16, 4, 3.4), "#E58A3A", 1.2)


def rice_bowl():
    bowl = cel("M-10 -9Q-9 2 0 2Q9 2 10 -9Q0 -5 -10 -9Z", WHITE, stroke("M-10 -6Q0 -1 10 -6", BLUE, 2), (-2, -1), 1.4)
    return place(shape(oval(0, -10, 9, 5), CREAM, 1.2) + bowl, 2, -2)


def coin():
    return shape(oval(0, -8, 6), GOLD, 1.5) + fill(rounded(-1.8, -9.8, 3.6, 3.6), DARK_WOOD)
