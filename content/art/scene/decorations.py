"""The room's ornaments, each drawn round the middle of its tile."""

from kit import *
from kit.garden import *
from kit.iso import *
from kit.joinery import lantern, writing

ROSEWOOD = "#7C3A30"
PORCELAIN = "#F3F5F4"
BRONZE = "#B98A44"
SOIL = "#5E3526"


def pot(colour, radius=21, height=26, pattern=""):
    rim = drum(radius + 2, height - 5, height, colour, top=fill(oval(0, 0, radius - 3), SOIL))
    return drum(radius, 0, height - 3, colour, 3, pattern, foot=radius - 6) + rim


def stand(height, half=0.22, colour=ROSEWOOD):
    reach = half - 0.05
    legs = "".join(
        block(0.03, 0, height - 4, colour, x * reach, y * reach, width=1.5)
        for x, y in ((1, 1), (-1, 1), (1, -1), (-1, -1))
    )
    return (
        legs
        + block(half - 0.03, height - 11, height - 4, shade(colour), 0, 0)
        + block(half, height - 5, height, colour, 0, 0)
    )


def label(word, y, size):
    return shape(f"M0 {y - size}l{size} {size}l{-size} {size}l{-size} {-size}Z", RED, 1.2) + writing(
        word, 0, y, size * 1.05, PAPER
    )


def wine_jar():
    belly = cel(
        "M-11 -44Q-27 -38 -25 -20Q-23 -2 -13 3Q0 8 13 3Q23 -2 25 -20Q27 -38 11 -44Z",
        "#8A5238",
        stroke("M-18 -28q2 -7 8 -10", "#D9A67C", 2.5),
        (-6, -3),
    )
    cloth = cel("M-16 -38l5 -8q-5 -10 11 -11q16 1 11 11l5 8q-16 7 -32 0Z", RED, nudge=(-3, -2)) + stroke(
        "M-11 -46q11 5 22 0", GOLD, 2.2
    )
    return belly + label("酉", -17, 13) + cloth


def wine_jars():
    return place(wine_jar(), -10, -6, 1.2) + place(wine_jar(), 20, 10, 0.75)


def sack():
    cloth = "#E2BF84"
    bag = cel("M-17 -42Q-28 -16 -24 0Q0 12 24 0Q28 -16 17 -42Z", cloth, nudge=(-6, -3)) + label("米", -15, 13)
    rice = cel(
        "M-17 -44Q0 -66 17 -44Q0 -36 -17 -44Z",
        CREAM,
        stroke("M-7 -48h2M2 -52l2 1M6 -46h2", "#CDBFA6", 1.2),
        (-3, -2),
        1.5,
    )
    return bag + rice + rod("M-18 -44Q0 -32 18 -44", light(cloth, 0.2), 5)


def rice_sacks():
    return place(sack(), 13, -8, 1.1) + place(sack(), -15, 8, 0.92)


def standing_lantern():
    post = (
        block(0.17, 0, 7, ROSEWOOD, 0.1, -0.1)
        + rod("M13 -8V-122q0 -16 -15 -15t-12 9", ROSEWOOD, 5)
        + ball(13, -60, 4.5, GOLD)
    )
    return post + lantern(-13, -100, 20, "春")


def bonsai():
    tray = box(-0.13, -0.2, 0.13, 0.2, 34, 44, BLUE, top=fill(rounded(-6, -10, 12, 20), SOIL))
    tree = rod("M2 -46q-14 -12 -2 -22t-2 -26M0 -68q10 2 18 -6M-3 -60q-8 -2 -16 -8", BARK, 5)
    return (
        stand(34)
        + tray
        + tree
        + foliage(-21, -72, 14, 7, PINE, 8)
        + foliage(20, -80, 15, 8, PINE, 8)
        + foliage(-3, -98, 20, 10, PINE)
    )


def vase():
    outline = "M-13 -96Q-5 -84 -9 -72Q-29 -62 -24 -38Q-20 -16 -12 -2Q0 4 12 -2Q20 -16 24 -38Q29 -62 9 -72Q5 -84 13 -96Z"
    painting = stroke("M-20 -70q20 9 40 0M-20 -12q20 9 40 0M-10 -86q10 4 20 0", BLUE, 4) + stroke(
        "M-26 -30q10 12 14 -6t14 -14t22 8", BLUE, 1.5
    )
    painting += (
        flower(-2, -39, 12, BLUE, PORCELAIN)
        + flower(-19, -52, 5, BLUE, PORCELAIN)
        + flower(16, -27, 5, BLUE, PORCELAIN)
        + flower(16, -54, 5, BLUE, PORCELAIN)
    )
    body = cel(outline, PORCELAIN, painting, (-6, -2)) + shape(oval(0, -96, 13, 4.5), "#B9C9DE", 1.8, edge(PORCELAIN))
    return drum(21, 0, 8, ROSEWOOD) + place(body, 0, -8)


def birdcage():
    bird = (
        shape("M-5 2l-10 8l11 -3Z", JADE, 1)
        + ball(0, 0, 7, "#FFD84A")
        + ball(5, -7, 5, "#FFD84A")
        + fill("M9 -9l5 2l-5 2Z", RED)
        + fill(oval(6, -8, 1.1), INK)
    )
    bars = "".join(
        f"M{x} {-50 + (20 * 20 - x * x) ** 0.5 / 2:.1f}V-78Q{x} -98 0 -100" for x in (-20, -14, -5, 5, 14, 20)
    )
    cage = (
        drum(21, 44, 50, WOOD)
        + stroke("M-18 -62h36", DARK_WOOD, 2)
        + place(bird, -1, -70)
        + stroke(bars, "#A9682E", 1.5)
        + hoop(20, 82, "#A9682E", 1.8)
    )
    return stand(42, 0.21) + cage + rod("M0 -101v-5q7 -3 3 -9q-5 -3 -7 2", GOLD, 2) + ball(0, -100, 3.5, GOLD)


def folding_screen():
    body = ""
    for leaf in range(4):
        picture = fill(rounded(0, -100, 23, 72), ("#FBE8B0", "#EED490")[leaf % 2])
        picture += place(
            fill("M-2 -28Q12 -70 26 -44T56 -48T94 -36V-28Z", "#7FB9A4")
            + fill(oval(78, -84, 7), RED)
            + stroke("M0 -70q20 -2 30 -14t28 -2", DARK_WOOD, 2)
            + "".join(flower(x, y, 5) for x, y in ((10, -76), (29, -88), (38, -80), (55, -88))),
            -23 * leaf,
        )
        panel = (
            shape(rounded(0, -104, 23, 102, 2), ROSEWOOD)
            + clip(rounded(3, -100, 17, 72), picture)
            + stroke(rounded(5, -22, 13, 13, 1), GOLD, 1.2)
        )
        body += place((on_left, on_right)[leaf % 2](panel, 0, 0), 23 * leaf - 46, leaf % 2 * 11.5 - 2)
    return body


def goldfish(x, y, mirror=False):
    fish = (
        shape("M-5 0l-10 -6q3 6 0 12Z", "#FFB070", 1)
        + shape(oval(0, 0, 8, 5), "#F5622A", 1)
        + fill(oval(4, -1, 1.1), INK)
    )
    return place(fish, x, y, mirror=mirror)


def goldfish_bowl():
    glass = "M-19 -76C-40 -58 -30 -26 0 -26C30 -26 40 -58 19 -76Z"
    water = (
        fill(rounded(-40, -66, 80, 50), "#6CCBE0")
        + fill(oval(0, -66, 26, 6), "#B5ECF2")
        + blade(14, -28, 26, 12)
        + blade(12, -28, 20, -20)
        + fill(oval(0, -26, 22, 6), "#E9D6A6")
    )
    water += goldfish(-6, -52) + goldfish(2, -39, True) + stroke("M-22 -58q-3 10 3 19", WHITE, 2.5, 0.8)
    return (
        stand(28, 0.25)
        + fill(glass, "#E2F5F4")
        + clip(glass, water)
        + stroke(glass, "#4C8898")
        + shape(oval(0, -76, 20, 5.5), "#EFFBFA", 2, "#4C8898")
    )


def zither():
    strings = stroke("".join(f"M{x} -27V27" for x in (-7.5, -4.5, -1.5, 1.5, 4.5, 7.5)), CREAM, 0.7)
    bridges = "".join(fill(oval(x, x * 2, 1.5), INK) for x in (-7.5, -4.5, -1.5, 1.5, 4.5, 7.5)) + fill(
        rounded(-12, -31, 24, 6) + rounded(-12, 25, 24, 6), ROSEWOOD
    )
    trestles = "".join(box(-0.16, y - 0.03, 0.16, y + 0.03, 0, 34, ROSEWOOD) for y in (0.3, -0.3))
    body = box(
        -0.18,
        -0.48,
        0.18,
        0.48,
        34,
        44,
        ROSEWOOD,
        "".join(flower(x, 5, 3.4, GOLD, RED) for x in (14, 31, 48)),
        top=strings + bridges,
        top_colour="#D9964E",
    )
    return trestles + body + at(stroke("M0 0v12", GOLD, 1.5) + shape("M-2 12h4l2 14h-8Z", RED, 1.2), -0.18, -0.42, 36)


def incense_burner():
    feet = (
        drum(26, 0, 8, ROSEWOOD)
        + rod("M-14 -24l-4 14M14 -24l4 14M0 -20v18", BRONZE, 7)
        + rod(rounded(-28, -64, 9, 20, 2) + rounded(19, -64, 9, 20, 2), BRONZE, 3)
    )
    bowl = drum(
        25,
        22,
        48,
        BRONZE,
        9,
        hoop(29, 38, "#5FA08A", 7) + hoop(29, 38, GOLD, 1.5),
        top=fill(oval(0, 0, 20), "#D9D2C4"),
        foot=17,
    )
    sticks = "".join(stroke(f"M{x} -48L{2 * x} -80", RED, 2.4) + ball(2 * x, -80, 2, GOLD) for x in (-5, 0, 5))
    return feet + bowl + sticks + stroke("M0 -82q-12 -10 -1 -18t-2 -18q-7 -6 1 -10", WHITE, 4, 0.8)


def stone_lion():
    grey = "#C4C4C2"
    curls = "".join(
        stroke(oval(x, y, 2.5), shade(grey, 0.4), 1.2)
        for x, y in ((-22, -78), (-14, -91), (0, -95), (13, -89), (18, -75))
    )
    body = cel(scallop(24, -48, 7, 11, 6), shade(grey, 0.1)) + cel("M-16 -60Q-22 -30 -14 -20H22Q30 -44 10 -62Z", grey)
    body += (
        cel(rounded(-19, -52, 12, 34, 6), grey, nudge=(-3, 0))
        + cel(rounded(-3, -50, 12, 30, 6), grey, nudge=(-3, 0))
        + ball(4, -17, 8, "#A9AAB0")
    )
    body += cel(scallop(-2, -74, 24, 22, 11), shade(grey, 0.12), curls) + cel(
        oval(-5, -71, 17, 15), grey, nudge=(-2, -2)
    )
    body += (
        ball(-13, -76, 4, CREAM)
        + ball(0, -76, 4, CREAM)
        + fill(oval(-13.5, -76, 1.9) + oval(-0.5, -76, 1.9) + oval(-7, -70, 3.5, 2.3), edge(grey, 0.8))
    )
    body += (
        shape("M-15 -66q8 3 17 0q-2 8 -9 8t-8 -8Z", "#7C4A4A", 1.2)
        + rod("M-17 -54q12 7 26 -1", RED, 3.5)
        + ball(-5, -47, 4.5, GOLD)
    )
    return block(0.3, 0, 7, "#A9AAB0", 0, 0) + block(0.26, 7, 20, grey, 0, 0) + body


def potted_plant():
    leaves = "".join(
        blade(0, -24, length, angle, colour, 0.3)
        for length, angle, colour in (
            (46, -62, PINE),
            (46, 62, PINE),
            (60, -20, PINE),
            (60, 22, PINE),
            (52, -40, LEAF),
            (52, 42, LEAF),
            (66, 0, LEAF),
            (36, -16, CANE),
            (36, 20, CANE),
        )
    )
    return pot("#6FB9C9", pattern=hoop(20, 14, PORCELAIN, 2.5)) + leaves


def plum_blossom():
    tree = rod("M0 -26q-10 -20 2 -34t-4 -44M1 -58q14 -4 24 -26M-2 -48q-16 -6 -24 -28M4 -80q8 -8 10 -26", "#6A3E2C", 4)
    spots = sprinkle(0, -88, 35, 30, 20)
    return (
        pot(PORCELAIN, pattern=flower(0, -3, 6, BLUE, PORCELAIN) + hoop(21, 19, BLUE))
        + tree
        + "".join(flower(*spot, 7 - i % 3, (BLOSSOM, "#F06A8E", PETAL)[i % 3]) for i, spot in enumerate(spots))
    )


def money_tree():
    coins = "".join(
        ball(x, y, 6, GOLD) + fill(rounded(x - 1.8, y - 1.8, 3.6, 3.6), DARK_WOOD)
        for x, y in sprinkle(0, -94, 35, 28, 12)
    )
    ribbons = "".join(
        stroke(f"M{x} -74v16", RED, 1.6) + shape(rounded(x - 4, -60, 8, 13, 1), RED, 1.2) for x in (-28, 27)
    )
    crown = foliage(-18, -84, 20, 15, JADE) + foliage(19, -85, 20, 15, JADE) + foliage(0, -106, 26, 18, JADE)
    return (
        pot(RED, 23, pattern=hoop(22, 17, GOLD) + ball(0, -1, 4, GOLD))
        + rod("M-3 -26q12 -14 0 -26t4 -26M4 -26q-12 -14 0 -26", "#D9A038", 5)
        + ribbons
        + crown
        + coins
    )


def sprites():
    pieces = (wine_jars, rice_sacks, standing_lantern, bonsai, vase, birdcage, potted_plant, folding_screen)
    pieces += (goldfish_bowl, zither, incense_burner, stone_lion, plum_blossom, money_tree)
    for number, draw in enumerate(pieces, 17001):
        yield world_sprite(number, at(contact_shadow(3, 2, 34) + draw(), 0.5, 0.5), 54, 178, 54, 0, 2)
