"""The bamboo-and-silk flyer and its pilot, facing right about (0, 0)."""

from .motifs import *

BAMBOO = "#E2BC62"


def _pilot():
    scarf = solid("M-2-16C-14-24-24-14-38-24L-34-15L-40-8C-24-4-14-12-2-9Z", GOLD)
    eyes = "".join(fill(oval(x, -28, 2.1, 2.8), INK) + dot(x - 0.6, -29, 0.9, WHITE) for x in (11, 22))
    features = eyes + fill(oval(5, -22.5, 3.6, 2.2), ROSE, 0.4) + shape("M14-23Q17-17 20-23Z", "#D8504E", 1, INK)
    cap = fill("M-10-50H34V-35Q12-39 1-32L-1-22H-10Z", HAIR) + stroke("M-8-33Q10-43 30-37", BLUE, 5.5)
    head = cel(oval(11, -30, 18, 16.5), SKIN, features + cap, (-1, -1.5), 1.6, "#F5BE9A")
    return scarf + shape(oval(6, -49, 6.5), HAIR, 1.4) + solid(rounded(-2, -18, 25, 16, 6), BLUE) + head


def _wing(colour):
    ribs = stroke("M0 0L-46 20M0 0L-36 33M0 0L-20 38", BAMBOO, 2)
    silk = "M8-2Q-16-4-46 20Q-37 23-36 33Q-26 30-20 38Q2 24 8-2Z"
    return cel(silk, colour, stroke("M-46 20Q-37 23-36 33Q-26 30-20 38", CREAM, 9) + ribs, (-2, -2), 1.6) + bead(3, 1, 4, GOLD)


def flyer():
    tail = solid("M-36-2Q-52-30-72-30Q-62-16-64-4Q-62 8-70 20Q-50 20-36 6Z", JADE, stroke("M-38 1L-66-25M-38 1H-63M-38 1L-64 16", BAMBOO, 2))
    hoops = stroke("M-26-12q-5 16 0 32M36-16q6 20 0 40", GOLD, 3.4) + stroke("M-50 9Q0 24 54 9", CREAM, 5)
    hull = solid("M-46-4Q-24-10-8-11Q10-3 28-13C48-12 56-6 56 2C56 16 36 24 10 24C-14 24-34 14-46 5Z", RED, hoops)
    rim = rod("M-9-11Q10-3 29-13", BAMBOO, 2.6)
    eye = shape(oval(45, -1, 4.6), CREAM, 1.2) + dot(46, -1, 2.2, INK)
    far_wing = place(tag("g", _wing(TEAL), transform="scale(1 -1)"), -4, -6, 0.95)
    return silhouette(far_wing + tail + _pilot() + hull + rim + eye + place(_wing(JADE), 16, 4), 0.9)


def propeller():
    blades = "".join(shape(f"M0 0C-7 {12 * s}-5 {28 * s} 0 {28 * s}S7 {12 * s} 0 0Z", BAMBOO, 1.5) for s in (-1, 1))
    return fill(oval(0, 0, 8, 31), WHITE, 0.45) + blades + bead(0, 0, 5, GOLD)
