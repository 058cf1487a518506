"""Where the block puzzle is played: a roofed tile rack and a workbench in a bamboo grove."""

import random

from kit import *
from kit import garden, joinery
from kit.motifs import *
from kit.scenery import *

UNIT = 64
GRID = 8 * UNIT
SLOT_PITCH = 1.6 * UNIT


def far_cane(x, width, colour):
    joints = "".join(f"M{x - width / 2 - 2} {y}h{width + 4}" for y in range(int(x) % 90, 1000, 110))
    return stroke(f"M{x} 0V1000", colour, width) + stroke(joints, mix(colour, "#4E8A3A", 0.3), 4)


def spray(x, y, length, chance):
    """A twig that arches to the right from a cane, with its leaves hanging from it."""
    twig = [(x + length * i / 10, y + length * 0.4 * (i / 10) * (i / 10 - 0.9)) for i in range(11)]
    body = rod(polyline(twig), garden.CANE, 3)
    for point in twig[2::2]:
        for angle in (105, 145, 185):
            colour = chance.choice((garden.LEAF, "#63B845", garden.CANE))
            body += garden.blade(*point, chance.uniform(52, 74), angle + chance.uniform(-12, 12), colour)
    return body


def grove():
    chance = random.Random(5)
    body = gradient(rounded(0, 0, 720, 1000), "#A9DCC8", "#E4F0B4", "#C1C64D")
    body += glow(250, 150, 340, 300, CREAM, 0.8)
    body += "".join(far_cane(x + chance.uniform(-14, 14), 12, "#B4D890") for x in range(20, 720, 52))
    body += "".join(far_cane(x + chance.uniform(-20, 20), 19, "#94C670") for x in range(50, 720, 104))
    body += "".join(garden.foliage(x, 950, 80, 56, "#6DB447") for x in range(0, 760, 105))
    body += gradient("M0 975Q360 945 720 975V1400H0Z", "#9CC038", LAWN, "#5E9418")
    for _ in range(60):
        x, y = chance.uniform(0, 720), chance.uniform(1000, 1400)
        body += stroke(f"M{x:.0f} {y:.0f}l-5-10m5 10v-13m0 13l5-10", "#4E8A1A", 2, 0.6)
    for x, y, radius in ((350, 1130, 62), (410, 1196, 54), (330, 1262, 68), (390, 1346, 74)):
        body += cel(oval(x, y, radius, radius * 0.36), STONE)
    for x, height, lean in ((14, 980, 1), (48, 820, -1), (30, 560, -3), (76, 1000, -2)):
        body += both_sides(garden.cane(x, 1010, height, lean, 15), 360)
    body += both_sides(spray(50, 30, 300, chance) + spray(50, 130, 190, chance), 360)
    for x, y in ((96, 1190), (628, 1170), (170, 1330), (580, 1320)):
        body += garden.foliage(x, y, 52, 32)
        body += "".join(flower(*spot, 8) for spot in garden.sprinkle(x, y - 4, 40, 20, 5))
    return body + garden.rock(160, 1206, 28) + garden.rock(562, 1196, 22)


def roof():
    outline = "M-70-62Q-10-56 30-128H482Q522-56 582-62Q574-30 536-28H-24Q-62-30-70-62Z"
    tiles = clip(outline, eave(-84, 596, -136, -22)) + stroke(outline, edge(ROOF), 3)
    caps = "".join(solid(oval(x, -30, 10), light(ROOF, 0.2), dot(x, -30, 4, shade(ROOF))) for x in range(1, 512, 34))
    hips = both_sides(rod("M30-128Q-10-58-66-62q-9-3-8-14", light(ROOF, 0.15), 11), GRID / 2)
    ridge = rod("M12-146Q14-130 34-130H478Q498-130 500-146", light(ROOF, 0.15), 15)
    return tiles + caps + hips + ridge + bead(GRID / 2, -142, 13, GOLD)


def rack():
    """Drawn with the grid's top left corner on (0, 0)."""
    legs = both_sides(solid(rounded(8, GRID, 30, 130), DARK_WOOD), GRID / 2)
    frame = rounded(-20, -34, GRID + 40, GRID + 54, 12)
    body = legs + cel(frame, TIMBER, wood_grain(-20, GRID + 4, GRID + 40, 14, 8), width=3)
    body += stroke(rounded(-14, -28, GRID + 28, GRID + 42, 8), "#E09A58", 1.5)
    body += shape(rounded(-4, -4, GRID + 8, GRID + 8, 9), "#2A1316", 2.5, GOLD)
    for column in range(8):
        for row in range(8):
            cell = rounded(column * UNIT + 2, row * UNIT + 2, UNIT - 4, UNIT - 4, 9)
            body += fill(cell, "#55302C" if (column + row) % 2 else "#492826")
    lamps = both_sides(stroke("M-56-44V0", "#C98B45", 2) + joinery.lantern(-56, 8, 21), GRID / 2)
    return body + lamps + roof()


def bench():
    """Drawn about the middle slot."""
    legs = both_sides(solid("M-236 50h34l-8 68h-34Z", DARK_WOOD), 0)
    top = rounded(-280, -68, 560, 140, 18)
    body = fill(oval(0, 116, 280, 16), PLUM, 0.18) + legs
    body += cel(top, WOOD, wood_grain(-280, -66, 560, 134, 30), nudge=(0, -11), width=3)
    well = rounded(-268, -58, 536, 114, 12)
    body += gradient(well, "#F0D8A4", PAPER) + stroke(well, edge(WOOD, 0.4), 2)
    return body + "".join(glow(slot * SLOT_PITCH, 0, 54, 54, "#D9AE6A", 0.5) for slot in range(-2, 3))


def sprites():
    yield backdrop(grove())
    yield Sprite("rack", 720, 820, place(rack(), 104, 170), (104 + GRID / 2, 170 + GRID / 2), UNIT, 1.75)
    yield Sprite("bench", 580, 210, place(bench(), 290, 74), (290, 74), UNIT, 1.75)
