"""The flying game's scenery: far peaks, and the rock of the gorge below and above. Each repeats sideways."""

import math
import random

from kit import *
from kit import garden, joinery
from kit.motifs import *

PERIOD = 1024
OVERLAP = 2
"""Each picture runs this far into its neighbours, so that no seam shows."""
DEPTH, FRINGE = 440, 44
CLIFF, DEEP_CLIFF = "#A8957F", "#5F4A50"
GRASS = "#7DBE3C"
ACROSS = (-OVERLAP, PERIOD + 2 * OVERLAP)


def repeating(name, height, pivot_y, behind, body, density):
    copies = "".join(place(body, shift) for shift in (-PERIOD, 0, PERIOD))
    return Sprite(name, ACROSS[1], height, place(behind + copies, OVERLAP), (ACROSS[1] / 2, pivot_y), density=density)


def band(top, bottom, *colours):
    return gradient(rounded(ACROSS[0], top, ACROSS[1], bottom - top), *colours)


def karst(x, base, width, height, colour, mist, trees=True):
    w, h = width / 2, height
    outline = (
        f"M{-w * 1.5} 0C{-w} {-h * 0.1} {-w} {-h * 0.35} {-w * 0.82} {-h * 0.58}Q{-w * 0.62} {-h * 0.64} {-w * 0.6} {-h * 0.78}"
        f"C{-w * 0.5} {-h * 1.06} {w * 0.42} {-h * 1.08} {w * 0.58} {-h * 0.76}Q{w * 0.62} {-h * 0.52} {w * 0.86} {-h * 0.44}"
        f"C{w} {-h * 0.25} {w} {-h * 0.1} {w * 1.5} 0Z"
    )
    body = gradient(outline, colour, mix(colour, mist, 0.3), mist)
    if trees:
        dark = mix(colour, "#2F7F78", 0.3)
        folds = f"M{w * 0.2} {-h * 0.85}q{w * 0.2} {h * 0.15} {w * 0.1} {h * 0.34}M{-w * 0.4} {-h * 0.6}q{-w * 0.14} {h * 0.1} {-w * 0.1} {h * 0.24}"
        body += stroke(folds, dark, 2.5, 0.5)
        for across, up in ((-0.1, 0.97), (-0.66, 0.62), (0.7, 0.47), (0.3, 0.92)):
            body += fill(garden.scallop(w * across, -h * up, w * 0.28, w * 0.15, 7), dark, 0.8)
    return place(body, x, base, mirror=x % 20 == 0)


def pagoda(x, y, colour):
    tiers = "".join(
        rounded(-w * 0.55, -z - 14, w * 1.1, 14) + f"M{-w - 3} {-z - 17}Q{-w * 0.5} {-z - 15} 0 {-z - 25}Q{w * 0.5} {-z - 15} {w + 3} {-z - 17}l-5 6H{-w + 2}Z"
        for z, w in ((0, 19), (18, 16), (36, 13), (54, 10))
    )
    return place(fill(tiers, colour) + stroke("M0 0V-90", colour, 2), x, y)


def backdrop():
    mist = "#EAF6E4"
    body = ""
    for x, width, height in ((60, 150, 400), (230, 130, 310), (420, 170, 440), (610, 130, 330), (770, 150, 410), (930, 120, 290)):
        body += karst(x, 740, width, height, "#A9D3E0", mist, trees=False)
    for x, y, scale in ((110, 270, 2.2), (330, 350, 1.5), (560, 240, 1.8), (700, 400, 1.4), (900, 310, 2.4)):
        body += tag("g", cloud(x, y, scale, WHITE), opacity=0.6)
    body += stroke("".join(f"M{x} {y}q7-7 13 0q6-7 13 0" for x, y in ((440, 262), (476, 246), (470, 284))), "#6FA3B8", 2)
    body += pagoda(531, 532, "#6FAAA4")
    for x, width, height in ((150, 150, 270), (331, 120, 190), (531, 160, 290), (700, 110, 170), (860, 160, 250)):
        body += karst(x, 810, width, height, "#8CC7B0", mist)
    body += "".join(fill(garden.scallop(x, 806 + x % 3 * 7, 62, 36, 11), "#B4DCA8") for x in range(0, PERIOD, 64))
    sky = band(0, 960, "#6CC0EE", "#8ED2F2", "#C9EDF4", "#FDF3D4", mist, "#B4DCA8") + band(830, 960, "#B4DCA8", "#8CC884")
    return repeating("backdrop", 960, 480, sky, body, 1.25)


def boulders(y, height, colour, seed, count=8):
    """A course of rounded blocks that fills the period."""
    chance = random.Random(seed)
    step = PERIOD / count
    cuts = [step * (i + seed * 0.37 % 1 + chance.uniform(-0.22, 0.22)) for i in range(count)]
    body = ""
    for left, right in zip(cuts, cuts[1:] + [cuts[0] + PERIOD]):
        w, h = right - left + 10, height + chance.uniform(4, 16)
        tone = mix(colour, chance.choice((CREAM, PLUM, ROOF)), chance.uniform(0, 0.1))
        outline = f"M4 {h * 0.3}Q6 0 {w * 0.25} 0L{w * 0.72} {chance.uniform(-8, 6)}Q{w} 0 {w} {h * 0.4}L{w - 5} {h * 0.78}Q{w - 10} {h} {w * 0.7} {h}L{w * 0.22} {h + chance.uniform(-6, 3)}Q-3 {h} 0 {h * 0.65}Z"
        marks = stroke(f"M{w * chance.uniform(0.4, 0.7)} {h * 0.3}l-7 {h * 0.2}l6 {h * 0.16}", edge(tone, 0.3), 1.8)
        marks += stroke(f"M15 {h * 0.36}q2 {-h * 0.2} 22 {-h * 0.2}", light(tone, 0.4), 3.5)
        body += place(cel(outline, tone, marks, (-7, -9), 2.2, line=edge(tone, 0.5)), left, y - h / 2 + chance.uniform(-4, 4))
    return body


def floor():
    """Grass along the top of courses of rock, which go on below the bottom of any screen."""
    chance = random.Random(1)
    behind = band(FRINGE + 4, FRINGE + DEPTH, DEEP_CLIFF, DEEP_CLIFF)
    body = ""
    for course, y in reversed(list(enumerate(range(56, DEPTH - 30, 84)))):
        body += boulders(y, 82 - course * 2, mix(CLIFF, DEEP_CLIFF, 0.1 + course * 0.2), course + 1, 7 + course % 2)
    body += "".join(garden.foliage(x, 10 + chance.uniform(-2, 3), 42, 17, GRASS, 11) for x in range(0, PERIOD, 64))
    body += "".join(flower(x + chance.uniform(0, 60), chance.uniform(0, 16), 6, chance.choice((WHITE, BLOSSOM))) for x in range(0, PERIOD, 93))
    return repeating("floor", DEPTH + FRINGE, FRINGE, behind, place(body, 0, FRINGE), 1.6)


def shrine(x, y):
    """A small temple that clings to the cliff."""
    props = rod("M-56 0L-26 40M56 0L26 40", DARK_WOOD, 5)
    hall = shape(rounded(-50, -58, 100, 58), PAPER) + joinery.lattice(-24, -46, 48, 34) + rod("M-48 0V-58M48 0V-58", RED, 7)
    rail = rod("M-70-16H70M-70 0V-20M70 0V-20M-24 0V-16M24 0V-16", RED, 2.6) + solid(rounded(-76, -3, 152, 11, 3), WOOD)
    return place(props + hall + rail + place(tiled_roof(0, 46, 26), -48 * 1.8, -54, 1.8), x, y)


def roof():
    chance = random.Random(2)
    body = ""
    for course, y in enumerate(range(-384, -30, 84)):
        body += boulders(y, 82, mix(DEEP_CLIFF, CLIFF, 0.2 + course * 0.2), course + 3, 6 + course % 2)
    for x, y, bush in ((90, -176, garden.foliage), (420, -258, garden.blossom_cloud), (470, -94, garden.foliage), (930, -170, garden.blossom_cloud), (760, -330, garden.foliage)):
        body += bush(x + 30, y + 6, 30, 17) + bush(x - 8, y, 40, 23)
    body += shrine(660, -150) + joinery.lantern_string((130, -150), (400, -130), 4)
    body += "".join(garden.foliage(x, -8 + chance.uniform(-3, 2), 42, 16, garden.PINE, 11) for x in range(0, PERIOD, 64))
    body += "".join(leaf(x + chance.uniform(0, 30), 0, 180 + chance.uniform(-30, 30), 0.6, GRASS) for x in range(0, PERIOD, 41))
    return repeating("roof", DEPTH + FRINGE, DEPTH, band(0, DEPTH - 4, DEEP_CLIFF, DEEP_CLIFF), place(body, 0, DEPTH), 1.6)


def sprites():
    yield from (backdrop(), floor(), roof())
    # One unit square, stretched over whatever a very tall screen shows beyond the pictures.
    for name in ("floorDepths", "roofDepths"):
        yield Sprite(name, 8, 8, fill(rounded(0, 0, 8, 8), DEEP_CLIFF), pixels_per_unit=8, density=1)
