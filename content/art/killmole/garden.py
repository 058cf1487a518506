"""The whack-a-mole's backdrop: the kitchen garden behind the restaurant."""

import random

from kit import *
from kit import food, garden, joinery, wares
from kit.motifs import *
from kit.scenery import *

SOIL = "#D7A868"
WALL_TOP, WALL_FOOT = 250, 372


def wall():
    body = gradient(rounded(0, 0, 720, WALL_FOOT), "#7CCBF0", "#E6F6DC") + cloud(130, 70, 2) + cloud(560, 50, 1.6)
    body += peaks(250, (90, 140, 80, 120, 100), "#8CC7B0", "#DDF0D8")
    body += garden.blossom_cloud(640, 200, 90, 50) + garden.blossom_cloud(540, 226, 60, 34) + garden.foliage(70, 214, 90, 44)
    body += gradient(rounded(0, WALL_TOP, 720, WALL_FOOT - WALL_TOP), "#E8CFA0", PAPER, PAPER)
    body += "".join(shape(rounded(x, WALL_FOOT - 26, 60, 28, 4), STONE, 1.6) for x in range(0, 720, 60))
    body += "".join(joinery.lattice(x - 36, 288, 72, 46) for x in (190, 530))
    return body + eave(-14, 734, WALL_TOP - 26, WALL_TOP + 14) + joinery.lantern(360, 308, 18)


def cabbage(x, y, scale=1):
    outer = "".join(leaf(0, 8, angle, 1.45, "#4FA83D") for angle in (-85, 85, -48, 48, 0))
    folds = stroke("M-19-8Q2-8 8 14M19-10Q4-12-3-4", "#6FAE45", 1.8) + glint("M-11-15q4-6 11-6", 2.5, 0.6)
    return place(contact_shadow(2, 12, 38, 12) + outer + solid(oval(0, -5, 21, 19), "#B6E27A", folds), x, y, scale)


def radish(x, y, colour, scale=1):
    tops = "".join(leaf(0, -10, angle, 1.15, GREEN) for angle in (-36, 36, 0))
    root = solid("M-14 6C-18-18 18-18 14 6Z", colour, glint("M-8-3q1-4 5-5", 2))
    return place(tops + root + fill(oval(0, 8, 21, 6), shade(SOIL, 0.2)), x, y, scale)


def pumpkin(x, y, scale=1):
    lobes = "".join(solid(oval(dx, 0, rx, 25), ORANGE) for dx, rx in ((-19, 17), (19, 17), (0, 16)))
    return place(contact_shadow(3, 20, 40, 12) + leaf(-20, -4, -70, 1.4) + lobes + rod("M0-22q0-9 7-12", garden.PINE, 5), x, y, scale)


def bed():
    chance = random.Random(4)
    furrows = "".join(f"M0 {y}" + "q45 -7 90 0t90 0" * 4 for y in range(440, 1130, 50))
    details = stroke(furrows, shade(SOIL, 0.14), 11, 0.6) + place(stroke(furrows, light(SOIL, 0.3), 4, 0.7), 0, -11)
    details += "".join(fill(oval(chance.uniform(0, 720), chance.uniform(400, 1140), 4, 2.6), shade(SOIL, 0.3), 0.6) for _ in range(120))
    body = cel(rounded(-30, 400, 780, 730, 60), SOIL, details, (0, 10), 2.5)
    for i, x in enumerate(range(30, 720, 82)):
        body += radish(x, 420, ORANGE if i % 4 == 1 else ROSE) if i % 2 else cabbage(x, 410, 0.9)
    for x in (72, 648):
        body += radish(x, 716, CREAM) + cabbage(x, 790, 1.15)
    return body


def fence(y):
    rails = rod(f"M0 {y - 22}H720M0 {y - 52}H720", STRAW, 7)
    return rails + "".join(rod(f"M{x} {y}v{-72 - x % 3 * 4}", "#D9B552", 11) + stroke(f"M{x - 6} {y - 38}h12", BRONZE, 2) for x in range(16, 720, 43))


def lawn():
    chance = random.Random(7)
    tufts = "".join(f"M{chance.uniform(0, 720):.0f} {chance.uniform(1140, 1400):.0f}m-6-7l4 7l2-10l2 10l4-7" for _ in range(40))
    return gradient(rounded(0, WALL_FOOT, 720, 1400 - WALL_FOOT), "#93BE2C", LAWN) + stroke(tufts, "#B2D44C", 2)


def harvest():
    body = fence(1190) + pumpkin(96, 1206, 1.35) + pumpkin(186, 1236) + cabbage(350, 1232, 1.2)
    body += place(wares.basket(wares.CABBAGE), 590, 1236, 2.8) + food.at(food.bok_choy(), (480, 1240, 1.8, -60))
    return body + "".join(garden.foliage(x, 1400, 84, 44) + flower(x + 20, 1378, 9, WHITE) for x in range(30, 760, 130))


def sprites():
    yield backdrop(lawn() + wall() + bed() + harvest())
