"""The clip that stands in for a rewarded video: a lantern festival by the river."""

import random

from kit import *
from kit.motifs import *

WIDTH, HEIGHT = 640, 1400
RIVER_TOP = 900
TERRACE_TOP = 1060
LAMPLIGHT = "#FFD470"


def sky():
    chance = random.Random(1)
    body = gradient(rounded(0, 0, WIDTH, RIVER_TOP), "#120F36", "#1B1A52", "#33287A", "#74398A", "#E0707A")
    for i in range(130):
        x, y = chance.uniform(0, WIDTH), chance.uniform(0, 680)
        body += (
            twinkle(x, y, chance.uniform(4, 8), "#FFF0B0")
            if i % 9 == 0
            else fill(oval(x, y, chance.uniform(0.7, 1.7)), "#DAD6F5", 0.8)
        )
    craters = dot(478, 432, 12, "#FBE7A6") + dot(516, 470, 16, "#FBE7A6") + dot(474, 478, 7, "#FBE7A6")
    body += glow(496, 452, 190, 190, "#FFE98F", 0.4) + dot(496, 452, 60, "#FFF6CC") + craters
    return body + cloud(552, 504, 2.6, "#8C74C0") + cloud(92, 560, 2.2, "#7A5CAE")


def hills():
    far = "M0 740Q40 660 80 700Q130 610 190 720Q250 690 300 760Q380 650 440 730Q500 640 560 710Q610 670 640 700V900H0Z"
    near = "M0 790Q90 740 170 800Q300 770 400 810Q520 750 640 790V900H0Z"
    return gradient(far, "#4A3484", "#9A4E88") + fill(near, "#3E2A6E")


def storey(x, base, scale, walls="#8E3A48"):
    """One lit floor of a house with its roof, standing on (x, base)."""
    windows = "".join(
        shape(rounded(left, 8, 11, 15, 1), LAMPLIGHT, 1.2, "#5A2038")
        + stroke(f"M{left + 5.5} 8v15M{left} 15h11", "#A8502E", 0.9)
        for left in (26, 42.5, 59)
    )
    body = (
        shape(rounded(20, 0, 56, 30), walls, 1.4)
        + windows
        + glow(48, 16, 44, 22, LAMPLIGHT, 0.3)
        + tiled_roof(3, 42, 18, "#34427E")
    )
    return place(
        place(body + both_sides(glow(11, 8, 11, 11, ORANGE, 0.8) + fill(oval(11, 8, 3.6, 3), "#FF7A48")), -48, -30),
        x,
        base,
        scale,
    )


def town():
    pagoda = "".join(storey(120, 850 - 46 * level + 1.5 * level**2, 1.3 - 0.14 * level) for level in range(5))
    houses = storey(540, 846, 1.3) + storey(400, 862, 1.05) + storey(250, 866, 1)
    front = (
        (36, 1.6, "#8E3A48"),
        (176, 1.35, "#A8645A"),
        (322, 1.7, "#8E3A48"),
        (468, 1.35, "#A8645A"),
        (606, 1.6, "#8E3A48"),
    )
    houses += "".join(storey(x, RIVER_TOP - 6, scale, walls) for x, scale, walls in front) + storey(322, 828, 1.25)
    return pagoda + rod("M120 648V622", GOLD, 3) + houses + shape(rounded(-4, RIVER_TOP - 8, WIDTH + 8, 14), "#5C4A80")


def river():
    chance = random.Random(2)
    body = gradient(rounded(0, RIVER_TOP, WIDTH, 220), "#5A3480", "#1E2460")
    for _ in range(110):
        x, depth = chance.uniform(-20, WIDTH), chance.random() ** 1.7
        body += stroke(
            f"M{x:.0f} {RIVER_TOP + 12 + 130 * depth:.0f}h{chance.uniform(10, 40):.0f}",
            chance.choice((LAMPLIGHT, "#F58A6E")),
            2.4,
            0.6 - 0.45 * depth,
        )
    petal = shape("M0 0C-9-6-7-16 0-21C7-16 9-6 0 0Z", BLOSSOM, 1)
    lotus = (
        glow(0, -8, 38, 28, LAMPLIGHT, 0.6)
        + fill(oval(0, 1, 22, 5), TEAL)
        + "".join(place(petal, angle=a) for a in (-70, 70, -35, 35))
        + fill(oval(0, -12, 4, 8), CREAM)
    )
    return body + "".join(
        place(lotus, *spot) for spot in ((80, 960, 0.9), (220, 944, 0.7), (430, 956, 0.8), (560, 972, 1))
    )


def terrace():
    body = gradient(rounded(0, TERRACE_TOP, WIDTH, HEIGHT - TERRACE_TOP), "#8E4E44", "#3E2038")
    body += stroke(
        "".join(f"M{320 + i * 52} {TERRACE_TOP}L{320 + i * 104} {HEIGHT}" for i in range(-6, 7)), "#2E1630", 2, 0.45
    )
    body += glow(320, 1130, 330, 100, LAMPLIGHT, 0.3)
    lattice = "".join(
        rod(rounded(x + 30, 1020, 68, 20) + f"M{x} 1030h30M{x + 98} 1030h30", "#B9332A", 3.5)
        for x in range(0, WIDTH, 128)
    )
    posts = "".join(rod(f"M{x} 996V1062", "#B9332A", 13) + bead(x, 988, 9, GOLD) for x in range(0, WIDTH + 1, 128))
    return body + lattice + rod("M0 1006H640M0 1054H640", "#C93A2E", 8) + posts


def garland(left, right, sag, count):
    """Lanterns on a cord that hangs across the picture between the heights `left` and `right`."""
    body = stroke(f"M0 {left}Q320 {(left + right) / 2 + 2 * sag} 640 {right}", "#C98B45", 2)
    for i in range(count):
        along = (i + 0.5) / count
        x, y = WIDTH * along, left + (right - left) * along + 4 * sag * along * (1 - along)
        body += glow(x, y + 24, 52, 52, ORANGE, 0.45) + place(lantern(ORANGE if i % 2 else RED), x - 29, y - 2, 0.6)
    return body


def sky_lantern(colour):
    outline = "M30 116C18 84 6 52 14 34C24 8 88 8 98 34C106 52 94 84 82 116Z"
    paper = gradient(outline, colour, light(colour, 0.25), "#FFE9A0") + clip(outline, glow(56, 104, 44, 56, CREAM, 0.9))
    seams = stroke("M44 116C36 80 32 40 46 16M68 116C76 80 80 40 66 16", edge(colour, 0.25), 1.4, 0.6) + stroke(
        outline, edge(colour, 0.35), 2
    )
    mouth = shape(oval(56, 116, 26, 7), "#FFF6CC", 2.4, "#B8681A") + turned(flame(), 0, 0.22, 56, 111)
    return glow(80, 92, 80, 92, light(colour), 0.5) + place(paper + seams + flower(56, 56, 13, CREAM) + mouth, 24, 20)


def firework(colour, tips, count):
    def streak(length, tint):
        return fill(f"M0 {-length * 0.3}L-3.4 {-length}Q0 {-length - 7} 3.4 {-length}Z", tint)

    outer = streak(104, colour) + glow(0, -118, 9, 9, tips, 0.9) + twinkle(0, -118, 7, tips)
    middle = streak(76, light(colour, 0.5)) + dot(0, -92, 2.6, tips)
    rings = (
        around(outer, count, 130, 130)
        + around(middle, count, 130, 130, 180 / count)
        + around(streak(36, CREAM), count // 2, 130, 130, 8)
    )
    return glow(130, 130, 130, 130, colour, 0.35) + rings + twinkle(130, 130, 12)


def lucky_cat(paw_raised):
    def fur(d, details=""):
        return cel(d, "#FFFDF6", details, (-6, -6), 2.4, "#EBD9DA", "#8A6A66")

    cushion = cel(rounded(28, 246, 204, 42, 21), RED, stroke("M40 268Q130 280 220 268", GOLD, 3)) + both_sides(
        tassel(28, 266, 22, GOLD), 130
    )
    tail = rod("M76 238C36 240 26 208 38 188", "#F5A048", 18)
    trunk = fur("M80 140C52 190 52 256 92 258H168C208 256 208 190 180 140Z", fill(oval(196, 214, 24, 26), "#F5A048"))
    feet = both_sides(fur(oval(92, 250, 25, 15), stroke("M84 254v10M98 254v10", "#B89A96", 2)), 130)
    holding = turned(coin(), -8, 0.92, 128, 214) + fur("M74 160C56 176 72 208 98 206C116 202 110 182 96 176Z")
    ear = fur("M60 76C52 50 54 26 62 16C80 18 98 30 108 44Z") + fill("M68 60Q63 42 67 29Q82 33 93 45Z", BLOSSOM)
    cheek = (
        stroke("M86 98Q98 84 110 98", INK, 4.5)
        + fill(oval(80, 116, 13, 8), ROSE, 0.35)
        + stroke("M68 106L50 102M68 116L52 120", "#8A6A66", 2)
    )
    mouth = shape("M120 120Q130 142 140 120L130 115Z", "#F0607A", 2, INK) if paw_raised else ""
    mouth += stroke("M114 116Q122 126 130 114Q138 126 146 116", INK, 3) + shape("M124 106h12l-6 7z", ROSE, 1.6)
    patches = fill(oval(176, 48, 36, 28), "#F5A048") + stroke("M118 38v16M130 36v22", "#F5A048", 5)
    head = both_sides(ear, 130) + fur(
        "M48 102C48 14 212 14 212 102C212 166 48 166 48 102Z", patches + both_sides(cheek, 130) + mouth
    )
    collar = rod("M80 144Q130 170 180 144", RED, 11) + bead(130, 166, 12, GOLD) + stroke("M130 170v7", INK, 2.4)
    pads = fill(oval(0, -62, 9, 7), BLOSSOM) + "".join(
        dot(x, y, 3.6, BLOSSOM) for x, y in ((-10, -73), (0, -77), (10, -73))
    )
    arm = place(fur("M-18 4L-21-64C-22-94 22-94 21-64L18 4Q0 20-18 4Z", pads), 184, 182, angle=18 if paw_raised else 46)
    return silhouette(tail + cushion + trunk + feet + holding + head + collar + arm, 1.6)


def plate():
    return fill(oval(36, 36, 33), LACQUER, 0.88) + stroke(oval(36, 36, 32), INK, 6) + stroke(oval(36, 36, 32), GOLD, 3)


def sprites():
    scene = sky() + hills() + river() + town() + terrace() + garland(60, 130, 50, 7) + garland(300, 220, 56, 6)
    yield Sprite("backdrop", WIDTH, HEIGHT, scene, density=1)
    for number, colour in enumerate(("#F0482E", "#F89A2A", "#F2608E"), 1):
        yield Sprite(f"lantern{number}", 160, 184, sky_lantern(colour), density=1.25)
    for number, burst in enumerate(((GOLD, CREAM, 18), ("#FF6A9A", "#FFE98F", 14), ("#4FD8E8", "#E2C8FF", 22)), 1):
        yield Sprite(f"firework{number}", 260, 260, firework(*burst), density=1.25)
    # Wider on the right for the paw, so the pivot is set on the middle of the body.
    for name, paw_raised in (("cat1", True), ("cat2", False)):
        yield Sprite(name, 280, 300, lucky_cat(paw_raised), pivot=(130, 150))
    yield picture("ring", 72, 72, plate())
    yield picture("close", 72, 72, plate() + stroke("M24 24L48 48M48 24L24 48", WHITE, 7))
