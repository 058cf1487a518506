"""The moles, their holes and what they are hit with."""

from kit import *
from kit import garden
from kit.motifs import *

EARTH = "#A9713F"
MUZZLE = "#FBE3C2"
NOSE = "#F7859B"


def mole(fur, eyes, extras):
    muzzle = fill(oval(60, 112, 27, 26), light(fur, 0.45)) + fill(oval(60, 64, 23, 16), MUZZLE)
    cheek = fill(oval(29, 61, 7.5, 5), ROSE, 0.45) + stroke("M40 62L20 56M40 67L20 70", INK, 1.3, 0.7)
    teeth = shape(rounded(53, 68, 14, 11, 3), WHITE, 1.3, INK) + stroke("M60 69v9M60 60v5q-6 7-13 1M60 65q6 7 13 1", INK, 1.6)
    nose = shape(oval(60, 56, 10, 7.5), NOSE, 1.6) + fill(oval(57, 53.5, 3.6, 2), WHITE, 0.8)
    face = muzzle + both_sides(cheek, 60) + eyes + teeth + nose + stroke("M30 34Q35 23 46 20", light(fur, 0.4), 4)
    body = cel("M15 118C12 80 12 12 60 12S108 80 105 118Z", fur, face, (-6, -2))
    ear = shape(oval(25, 29, 8), fur) + dot(25, 29, 4, NOSE)
    paw = solid("M17 88C17 74 41 74 42 88Q42 97 36 96Q30 101 25 96Q17 98 17 88Z", "#FBBFB4", stroke("M25 89v7M34 89v7", edge(NOSE, 0.4), 1.4))
    return silhouette(both_sides(ear, 60) + body + extras + both_sides(paw, 60), 0.9)


def brown_mole():
    eye = fill(oval(43, 44, 4.8, 6.2), INK) + dot(41.6, 41.6, 2, WHITE)
    return mole("#9C6644", both_sides(eye, 60), leaf(60, 16, -62, 0.62, GREEN) + leaf(60, 16, 58, 0.62, GREEN))


def grey_mole():
    """A bandit in a headband, with a stolen carrot."""
    eye = shape(oval(43, 45, 7, 6.5), WHITE, 1.2, INK) + dot(45, 45.5, 3.8, INK) + stroke("M35 36L51 41", INK, 2.6)
    band = stroke("M14 34Q60 16 106 34", edge(RED), 11) + stroke("M14 34Q60 16 106 34", RED, 8)
    knot = leaf(97, 30, 50, 0.62, RED) + leaf(97, 30, 110, 0.62, RED) + bead(96, 31, 4.5, RED)
    carrot = leaf(84, 86, 50, 0.8) + leaf(84, 86, 85, 0.8) + solid("M30 95Q60 80 82 79Q92 86 85 97Q58 101 30 95Z", ORANGE, stroke("M56 85v5M70 92v6", shade(ORANGE), 1.6))
    return mole("#7C7690", both_sides(eye, 60) + band, knot + carrot)


MOUTH = oval(100, 36, 72, 23)
MOUND = garden.scallop(100, 47, 90, 34, 19)


def mound():
    clods = "".join(solid(oval(x, y, r, r * 0.7), light(EARTH, 0.15)) for x, y, r in ((30, 62, 8), (64, 73, 6), (128, 73, 8), (168, 58, 6)))
    return cel(MOUND, EARTH, stroke(oval(100, 37, 77, 27), light(EARTH, 0.3), 5), (-3, -8), 2.2) + clods


def hole_back():
    pit = gradient(MOUTH, "#5A3020", "#24100E", "#24100E") + stroke(MOUTH, edge(EARTH), 2)
    return fill(oval(102, 62, 97, 34), PLUM, 0.2) + mound() + pit


def hole_lip():
    near_rim = "M28 36A72 23 0 0 0 172 36"
    tufts = "".join(garden.blade(x, 78, 22, angle, GREEN) for x in (22, 176) for angle in (-32, 4, 36))
    return clip(near_rim + "V100H28Z", mound()) + stroke(near_rim, edge(EARTH), 2) + tufts


def mallet():
    bands = stroke("M4 24Q34 32 64 24M4 70Q34 78 64 70", RED, 8) + glint("M18 37V60", 4, 0.55)
    head = solid("M12 12Q4 48 12 84Q34 94 56 84Q64 48 56 12Z", "#E3A55C", bands) + shape(oval(34, 12, 22, 7), "#F6D39A", 1.8)
    return silhouette(rod("M56 48H122", WOOD, 11) + rod("M100 48H122", RED, 13) + head, 0.9)


def plaster():
    strip = shape(rounded(-23, -7.5, 46, 15, 6), PAPER, 1.6)
    return place(strip, 26, 22, angle=-32) + place(strip + fill(rounded(-7, -5, 14, 10, 2), "#F5BE9A"), 26, 22, angle=32)


def sprites():
    yield Sprite("mole", 120, 116, brown_mole(), density=2.1)
    yield Sprite("mole_02", 120, 116, grey_mole(), density=2.1)
    yield picture("holeBack", 200, 100, hole_back())
    yield picture("holeLip", 200, 100, hole_lip())
    yield picture("mallet", 134, 96, mallet())
    yield picture("plaster", 52, 44, plaster())
    yield picture("bang", 120, 110, shape(star_path(60, 55, 52, 0.58, 9), "#FFE14D", 2.5, ORANGE) + fill(star_path(60, 55, 32, 0.6, 9), WHITE))
