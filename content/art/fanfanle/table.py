"""The card game's backdrop: a tea table seen from above, with a brocade cloth for the cards."""

from kit import *
from kit.motifs import *
from kit.scenery import *

BROCADE = "#1F6F6B"
PORCELAIN = "#F4F8FA"
CLOTH_TOP, CLOTH_FOOT = 340, 1112


def table():
    body = gradient(rounded(0, 0, 720, 1400), "#9A4E28", "#B8692F", "#8A4524") + wood_grain(0, 0, 720, 1400, 190, "#54260F")
    return body + stroke("".join(f"M0 {y}H720" for y in range(120, 1400, 145)), "#54260F", 2.5, 0.6)


def cloth():
    outline = rounded(-10, CLOTH_TOP, 740, CLOTH_FOOT - CLOTH_TOP)
    waves = "".join(
        stroke(f"M{x - r} {y}a{r} {r} 0 0 1 {2 * r} 0", light(BROCADE, 0.14), 2)
        for row, y in enumerate(range(CLOTH_TOP, CLOTH_FOOT + 30, 30))
        for x in range(-30 * (row % 2), 760, 60)
        for r in (10, 19, 28)
    )
    body = place(fill(outline, PLUM, 0.3), 0, 14) + fill(outline, BROCADE) + clip(outline, waves + glow(360, 726, 420, 440, "#7FD6B8", 0.3))
    for y, outward in ((CLOTH_TOP, -1), (CLOTH_FOOT, 1)):
        body += stroke("".join(f"M{x} {y}v{outward * 24}" for x in range(2, 720, 7)), GOLD, 2.6)
        frets = "".join(f"M{x} {y + 6}v-12h16v8h-8v4h16" for x in range(0, 720, 24))
        body += shape(rounded(-10, y - 12, 740, 24), "#A02226") + stroke(frets, GOLD, 1.8)
    return body


def saucer(radius):
    rim = stroke(oval(0, 0, radius - 6), BLUE, 3) + around(dot(0, 13 - radius, 2.2, BLUE), 16, 0, 0)
    return fill(oval(5, 7, radius), PLUM, 0.28) + solid(oval(0, 0, radius), PORCELAIN, rim)


def cup():
    tea = dot(0, 0, 20, "#C9B545") + glint("M-13-5q3-8 11-9", 2.5) + leaf(2, 9, 30, 0.4)
    return saucer(44) + solid(oval(0, 0, 26), PORCELAIN, tea)


def teapot():
    sprigs = around(flower(0, -43, 9, BLUE, PORCELAIN), 7, 0, 0)
    body = fill(oval(7, 9, 60), PLUM, 0.28) + rod("M-56 0H-88", PORCELAIN, 13) + solid("M50-16L98-6V6L50 16Z", PORCELAIN)
    return body + solid(oval(0, 0, 58), PORCELAIN, sprigs) + solid(oval(0, 0, 28), PORCELAIN, stroke(oval(0, 0, 22), BLUE, 3)) + bead(0, 0, 8, BLUE)


def mooncakes():
    crust = around(shape(oval(0, -19, 7), "#D98F3A", 1.5), 12, 0, 0) + dot(0, 0, 20, "#EDB055") + flower(0, 0, 13, "#D98F3A", "#A85C2C")
    return saucer(74) + around(place(crust, 0, -31), 3, 0, 0, 20)


def sprites():
    things = place(teapot(), 530, 238, angle=165) + place(cup(), 366, 256) + place(bough(230), -6, 200)
    things += place(mooncakes(), 160, 1222) + place(cup(), 320, 1200) + place(bough(250), 730, 1180, mirror=True)
    petals = "".join(flower(x, y, 8, "#FFE0E8") for x, y in ((270, 190), (180, 290), (430, 1250), (640, 1270), (660, 180)))
    yield backdrop(table() + cloth() + things + petals)
