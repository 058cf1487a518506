"""Hair, beards, hats and ornaments, in the coordinates of `faces`."""

import math
from dataclasses import dataclass

from kit import *
from kit.ornaments import bead, blossom, cord

from .faces import EYE_LEVEL, EYES, MIDLINE

BLACK = "#433446"
BROWN = "#5E3A2A"
CHESTNUT = "#8A4E2E"
MIDNIGHT = "#3C3B60"
GREY = "#B5B0BA"
SNOW = "#F4F0EE"
STRAW = "#EBC163"


@dataclass(frozen=True)
class Wear:
    """Something worn on the head, in layers, so that one description serves both views."""

    under: str = ""
    """Behind the skull in both views."""
    tail: str = ""
    """Hangs at the back of the head: behind it from the front, over it from the back."""
    over: str = ""
    front: str = ""
    back: str = ""


def lock(d, colour, strands=""):
    return cel(d, colour, stroke(strands, light(colour, 0.25), 1.6) if strands else "", (-3, -3))


_CROWN = "M-42 14C-52 -20 -34 -47 0 -47C32 -47 49 -26 43 5"
SWEPT = _CROWN + "Q40 -8 33 -18Q20 -5 0 -5Q6 -10 7 -16Q-10 -3 -28 -2L-31 15Z"
PARTED = _CROWN + "Q38 -9 22 -13Q11 -17 8 -27Q2 -8 -28 -3L-31 16Z"
BANGS = _CROWN + "L38 -6Q30 -8 22 -7l-2 -9l-3 9Q6 -6 -4 -7l-2 -9l-4 9Q-20 -6 -27 -3L-30 17Z"
SPIKY = _CROWN + "L36 -11L32 -4L23 -15L16 -4L8 -15L-3 -4L-7 -14L-20 -3L-23 -9L-29 0L-31 15Z"
COMBED = _CROWN + "Q41 -16 29 -23Q16 -26 7 -21Q-6 -27 -19 -21Q-29 -13 -31 13Z"
_NAPE = "M-43 10C-51 -20 -34 -47 0 -47C32 -47 49 -26 42 3Q32 5 29 21Q24 30 15 32l-3 -3l-5 7Q-37 40 -43 10Z"


def hair(fringe, colour):
    sheen = stroke("M-31 -21Q-24 -35 -9 -37M-2 -38h4", light(colour, 0.35), 3.4)
    strands = stroke("M8 -44Q-14 -34 -22 -12M10 -44Q26 -36 32 -22", edge(colour, 0.45), 1.3)
    comb = stroke("M-6 -36Q-32 -12 -27 22M-3 -34Q-14 -4 -10 29M3 -35Q12 -6 8 24M8 -37Q26 -22 25 0", edge(colour), 1.3)
    return cel(fringe, colour, strands + sheen, (-3, -3)), cel(_NAPE, colour, comb + sheen, (-5, -5))


def horseshoe(colour):
    """What is left around a bald crown."""
    tuft = "M-32 8Q-28 -6 -34 -16Q-44 -20 -45 -11Q-54 -8 -48 0Q-52 9 -42 10Z"
    ring = "M-42 -6l9 5l5 -4l9 7l7 -4l8 6l8 -5l8 4l8 -6l9 1Q32 14 24 27Q10 37 -12 35Q-44 28 -42 -6Z"
    return Wear(
        under=place(lock(tuft, colour), mirror=True),
        front=lock(tuft, colour),
        back=cel(ring, colour, stroke("M-26 10l3 14M-8 14v14M10 12l-1 14", shade(colour), 1.4)),
    )


def coil(x, y, radius, colour):
    swirl = f"M{x - radius * 0.6} {y}q1 {-radius * 0.7} {radius * 0.8} {-radius * 0.6}"
    return lock(oval(x, y, radius, radius * 0.92), colour, swirl)


def topknot(colour, band, radius=13):
    pin = cord(f"M{-radius - 13} -54L{radius + 7} -60", GOLD, 2.6)
    return Wear(under=pin + coil(-3, -56, radius, colour), over=cel(rounded(-14, -50, 22, 7, 3), band, nudge=(-2, -2)))


def twin_buns(colour, ribbon):
    ties = cord("M-42 -24Q-36 -37 -22 -41M23 -41Q35 -37 40 -26", ribbon, 4)
    flowers = blossom(-41, -22, 7, ribbon) + blossom(40, -24, 6, ribbon)
    return Wear(under=coil(-35, -39, 15, colour) + coil(34, -40, 14, colour), over=ties + flowers)


def looped_buns(colour, ribbon):
    loops = cord(oval(-20, -54, 10, 13) + oval(15, -55, 9, 12), colour, 8)
    return Wear(under=loops, over=blossom(-18, -43, 7, ribbon) + blossom(15, -44, 6, ribbon))


def high_bun(colour):
    return Wear(under=coil(-2, -62, 12, colour) + lock(oval(-2, -48, 25, 12), colour))


def low_bun(colour, pin):
    bun = cord("M-22 -12L16 12", pin, 2.6) + coil(0, 0, 16, colour)
    return Wear(tail=place(bun, -39, -24))


def side_locks(colour):
    near = lock("M-33 -4Q-26 22 -30 44Q-41 30 -40 0Z", colour)
    far = lock("M40 -6Q50 20 42 44Q34 30 34 4Z", colour)
    fall = lock("M-26 22Q-26 46 -8 60Q8 46 10 24Q-8 32 -26 22Z", colour, "M-14 34q0 10 5 16")
    return Wear(under=far, front=near, back=fall + cord("M-23 29Q-8 36 7 30", BLOSSOM, 3.4))


def bob(colour):
    sides = lock("M-44 -14Q-56 22 -42 33Q0 40 44 31Q55 18 43 -14Z", colour)
    back = fill("M-44 -2Q-52 22 -41 32Q-6 42 42 30Q50 16 42 -2Z", colour)
    back += stroke("M-30 -2Q-36 16 -31 33M-10 -2Q-12 18 -9 36M10 -2Q13 16 10 35M26 -2Q32 16 28 32", edge(colour), 1.3)
    return Wear(under=sides, front=lock("M-44 -8Q-54 20 -42 33Q-32 37 -25 31Q-31 16 -28 -4Z", colour), back=back)


def ponytail(colour, ribbon):
    tail = lock("M-12 -48Q-30 -74 -50 -52Q-62 -32 -54 -4Q-52 10 -58 22Q-36 14 -36 -14Q-36 -38 -22 -40Z", colour,
                "M-28 -56Q-50 -52 -47 -14")
    tie = cord("M-26 -41L-14 -50", ribbon, 6)
    return Wear(tail=tail, front=tie, back=place(tie, 20))


def pigtails(colour, ribbon):
    tail = lock("M-38 -12Q-58 -22 -60 2Q-60 16 -54 26Q-44 14 -40 2Z", colour, "M-50 -8q-5 8 -3 18")
    tie = bead(-44, -12, 4.5, ribbon) + bead(-43, -4, 4, ribbon)
    return Wear(under=tail + place(tail, mirror=True), over=tie + place(tie, mirror=True))


def braid(colour, ribbon):
    links = "".join(lock(oval(i * 1.5 + i % 2 * 2, i * 9, 8.5 - i * 0.6, 7), colour) for i in range(3, -1, -1))
    plait = lock("M6 32q-9 8 0 17q9 -9 0 -17Z", colour) + links + cord("M1 34h10", ribbon, 3.4)
    return Wear(front=place(plait, -34, 24, 0.9), back=place(plait, -14, 28, 0.9))


def tuft(colour):
    patch = lock("M-10 -36Q6 -42 22 -35Q24 -20 14 -14L10 -20L5 -12Q-12 -18 -10 -36Z", colour, "M0 -32q-2 6 1 10")
    sprout = lock("M-2 -38Q-18 -50 -12 -58Q-4 -56 -1 -49Q2 -62 12 -60Q12 -48 4 -38Z", colour)
    rat_tail = lock("M-16 14Q-8 8 0 14Q0 28 -8 34Q-16 26 -16 14Z", colour)
    return Wear(over=sprout + cord("M-4 -40h10", RED, 4), front=patch, back=rat_tail)


def moustache(colour):
    half = lock("M0 -2Q7 -6 12 -1Q16 2 20 -3Q19 7 9 5Q3 4 0 1Z", colour)
    return Wear(front=place(half, MIDLINE, 23, mirror=True) + place(half, MIDLINE, 23, 0.9))


def whiskers(colour):
    return Wear(front=cord("M4 22Q-5 21 -8 31M11 22Q19 21 21 31", colour, 1.4))


def goatee(colour, length, width=6):
    d = f"M{MIDLINE - width} 31Q7 36 {MIDLINE + width} 31Q{MIDLINE + width} {30 + length * 0.7} 8 {34 + length}"
    d += f"Q{MIDLINE - width} {30 + length * 0.7} {MIDLINE - width} 31Z"
    return Wear(front=cel(d, colour, stroke(f"M6 38l1 {length / 2}", shade(colour), 1.2), (-2, -2)))


def full_beard(colour):
    d = "M-33 10Q-26 28 -8 26Q-6 36 7 36Q20 36 21 26Q36 26 42 14Q46 30 36 37l-3 6l-8 0l-6 6l-8 -3l-8 4l-7 -5l-9 1"
    return Wear(front=lock(d + "l-4 -6Q-36 34 -33 10Z", colour))


def spectacles(rim):
    lenses = "".join(oval(x, EYE_LEVEL, 11.5, 10.5) for x, _ in EYES)
    return Wear(front=fill(lenses, WHITE, 0.3) + cord(lenses + "M1 8q5.5 -4 11 0M-23 8l-12 -2", rim, 1.2))


def earring(colour):
    drop = stroke("M0 20v6", GOLD, 1.6) + bead(0, 28, 3.4, colour)
    return Wear(front=place(drop, -39), back=place(drop, 34))


def hairpin(colour):
    dangle = cord("M-30 -34L-49 -42", GOLD, 2) + stroke("M-49 -42v18", GOLD, 1.4) + bead(-49, -23, 3, JADE)
    return Wear(over=dangle + blossom(-22, -40, 7, light(colour)) + blossom(-33, -29, 11, colour))


def clasp(colour):
    return Wear(front=cord("M-31 -15l13 -7", colour, 3) + blossom(-31, -15, 6, colour, WHITE))


def _knot(colour):
    ends = cel("M0 0Q-10 -16 -19 -10Q-14 0 0 0ZM0 0Q-16 2 -17 15Q-4 14 0 0Z", colour, nudge=(-2, -2))
    return ends + bead(0, 0, 5, colour)


def _band(colour, width=7, y=-13):
    return cord(f"M-42 {y + 3}Q2 {y - 15} 42 {y}", colour, width)


def headband(colour, gem=None):
    jewel = bead(9, -22, 5, gem) if gem else ""
    return Wear(over=_band(colour, 6, -15), front=jewel, tail="" if gem else place(_knot(colour), -43, -12))


def kerchief(colour, border, dotted=False):
    spots = ((-28, -30), (-12, -41), (-6, -29), (10, -40), (16, -29), (31, -31))
    marks = "".join(blossom(x, y, 3.6, WHITE, colour, 0) for x, y in spots)
    folds = stroke("M-40 -18Q-20 -40 6 -44M-36 -17Q0 -36 28 -34", shade(colour), 1.5)
    cloth = cel("M-45 -9C-50 -36 -28 -52 0 -52C28 -52 48 -36 45 -12Q2 -26 -45 -9Z", colour, marks if dotted else folds)
    knot = _knot(colour)
    return Wear(over=cloth + _band(border, 5), front=place(knot, -45, -11), back=place(knot, -22, -14, 1.1, -50))


def skullcap(colour, band, gem):
    seams = stroke("M0 -52Q-22 -40 -25 -16M0 -52Q8 -38 8 -20M0 -52Q30 -42 33 -18", light(colour, 0.25), 1.4)
    cap = cel("M-44 -12C-46 -38 -26 -52 0 -52C26 -52 46 -38 44 -14Q2 -26 -44 -12Z", colour, seams)
    return Wear(
        over=bead(0, -56, 6, RED) + cap + _band(band, 6, -15),
        front=cel(rounded(4, -28, 11, 11, 3), gem, nudge=(-1, -1)),
    )


def scholar_cap(colour):
    seams = stroke("M-12 -60L-17 -20M-34 -54Q0 -50 35 -56", light(colour, 0.25), 1.5)
    cap = cel("M-44 -11L-35 -57Q0 -68 36 -58L44 -14Q2 -26 -44 -11Z", colour, seams)
    ribbons = cord("M0 0Q-10 20 -7 44M2 0Q6 22 3 40", light(colour, 0.15), 4)
    jade = cel(rounded(5, -36, 13, 10, 3), "#BDF0D8", nudge=(-1, -1))
    return Wear(tail=place(ribbons, -43, -18), over=cap + _band(shade(colour), 5), front=jade)


def merchant_hat(colour):
    coins = "".join(
        stroke(oval(x, y, 5) + rounded(x - 1.5, y - 1.5, 3, 3), GOLD, 1.3) for x, y in (
            (-27, -40), (-6, -48), (26, -44)
        )
    )
    hat = cel("M-42 -12Q-52 -44 -38 -56Q0 -70 38 -57Q51 -44 42 -14Q2 -26 -42 -12Z", colour, coins)
    return Wear(over=hat + _band(GOLD, 6, -15), front=bead(9, -25, 7, JADE))


def magistrate_hat():
    wing = cel("M-36 -32L-48 -37Q-66 -42 -66 -30Q-66 -19 -48 -25L-36 -27Z", MIDNIGHT, nudge=(-2, -2))
    crown = lock("M-27 -40Q-31 -72 -3 -72Q25 -72 23 -40Z", MIDNIGHT, "M-18 -54q1 -11 12 -12")
    cap = lock("M-44 -11C-46 -36 -28 -49 0 -49C28 -49 46 -36 44 -13Q2 -26 -44 -11Z", MIDNIGHT, "M-32 -28q8 -13 22 -14")
    return Wear(under=wing + place(wing, mirror=True), over=crown + cap + _band(GOLD, 2), front=bead(9, -32, 5.5, RED))


def straw_hat(colour, band):
    ribs = stroke("".join(f"M0 -64L{x} -4" for x in range(-60, 61, 13)), shade(colour), 1.2)
    cone = cel("M-58 -16Q-26 -38 0 -64Q26 -38 58 -18Q50 -9 0 -9Q-50 -8 -58 -16Z", colour,
               ribs + stroke("M-34 -36Q0 -26 34 -37", band, 4) + stroke("M-58 -19Q0 -5 58 -21", light(colour), 2))
    return Wear(over=cone)


def sun_hat(colour, band):
    """A woven dome on a wide brim."""
    weave = stroke(oval(0, -29, 48, 12) + oval(0, -30, 40, 9), shade(colour), 1.2)
    lattice = "".join(f"M{x} -66l24 40M{x} -66l-24 40" for x in range(-48, 49, 12))
    dome = cel("M-30 -31Q-28 -60 0 -60Q28 -60 30 -32Q0 -22 -30 -31Z", colour, stroke(lattice, shade(colour), 1))
    return Wear(over=cel(oval(0, -27, 56, 16), colour, weave) + dome + cord("M-29 -33Q0 -24 29 -34", band, 4))


def hat_flower(colour):
    return Wear(over=shape("M-22 -34q-18 -14 -22 -2q10 8 22 2Z", LAWN, 1.4) + blossom(-22, -33, 9, colour))


def toque(stripe, height):
    top = -height
    puff = f"M-35 -30L-37 {top + 26}C-54 {top + 20} -44 {top - 2} -24 {top + 6}C-16 {top - 8} 14 {top - 8} 22 {top + 5}"
    puff += f"C42 {top - 2} 54 {top + 20} 37 {top + 26}L36 -30Z"
    pleats = stroke(f"M-22 {top + 14}l3 26M1 {top + 10}v28M23 {top + 14}l-3 26", "#D8CCD6", 1.6)
    brim = cel(
        "M-41 -12L-39 -31Q2 -44 40 -33L42 -14Q2 -26 -41 -12Z", WHITE, stroke("M-42 -20Q2 -34 43 -22", stripe, 3.6)
    )
    return Wear(over=cel(puff, WHITE, pleats) + brim)


def soft_cap(colour):
    """A floppy cap that leans backwards."""
    cap = lock(
        "M-43 -12Q-60 -30 -48 -50Q-34 -68 4 -60Q42 -54 43 -14Q2 -26 -43 -12Z",
        colour,
        "M-40 -44q14 6 20 18M-18 -54q12 8 16 22",
    )
    return Wear(over=cap + _band(PAPER, 7, -15))


def opera_crown():
    def arc(rx, ry, count):
        angles = (math.pi * (i + 0.5) / count for i in range(count))
        return [(rx * math.cos(angle), -10 - ry * math.sin(angle)) for angle in angles]

    pompoms = "".join(bead(x, y, 8, RED if i % 2 == 0 else BLOSSOM) for i, (x, y) in enumerate(arc(49, 53, 7)))
    fan = cel("M-46 -8C-50 -68 50 -68 46 -10Q40 -30 2 -31Q-38 -30 -46 -8Z", "#35A8D0")
    pearls = "".join(bead(x, y, 3.4, WHITE) for x, y in arc(41, 26, 11))
    tassels = cord("M-49 -10v34M49 -12v34", RED, 3.4) + bead(-49, -8, 4, GOLD) + bead(49, -10, 4, GOLD)
    return Wear(under=pompoms + tassels, over=fan + pearls, front=blossom(4, -44, 8, GOLD, RED))


def tiara():
    crown = cel(
        "M-24 -38L-31 -58L-15 -50L-11 -64L0 -73L10 -64L14 -50L29 -58L23 -38Q0 -45 -24 -38Z", GOLD, nudge=(-2, -2)
    )
    pin = cord("M-28 -44L-50 -48", GOLD, 2.4) + "".join(bead(-50, y, 2.6, WHITE) for y in (-42, -36, -30))
    pin += bead(-50, -23, 3.6, RED)
    return Wear(over=pin + place(pin, mirror=True) + crown, front=bead(0, -53, 5, RED))


def monk_marks():
    dots = "".join(oval(x, y, 1.6) for x in (-1, 7, 15) for y in (-29, -22))
    return Wear(front=fill(dots, "#C4825F"), back=stroke("M-22 24q14 6 28 1", "#D9977A", 1.6))
