"""The six shops of the town, each with its trade on the roof, and the houses between them."""

from kit import *
from kit.garden import CANE, foliage
from kit.iso import *
from kit.joinery import *
from kit.wares import *

DENSITY = 1.3
BASE = 10
FOOTING = "#A9A9AE"


def platform(x1, y1, height=BASE):
    courses = bricks(max(x1, y1) * TILE, height, STONE, BASE, 32)
    return cast_shadow(-0.05, -0.18, x1 + 0.25, y1) + box(0, 0, x1, y1, 0, height, STONE, courses, courses)


def storey(x0, y0, x1, y1, z0, z1, front="", side="", colour=PLASTER, posts=RED, footing=24):
    """Walls between corner posts. `front` and `side` are drawn from the middle of their wall's foot."""

    def wall(length, content):
        width, height = length * TILE, z1 - z0
        below = bricks(width, footing, FOOTING, 12, 26, height - footing) if footing else ""
        return below + fill(rounded(0, 0, width, 30), AMBER, 0.25) + place(content, width / 2, height)

    body = box(x0, y0, x1, y1, z0, z1, colour, wall(y1 - y0, front), wall(x1 - x0, side), dusk="#8F5A48")
    return body + "".join(at(pillar(z1 - z0, posts, 6), x, y, z0) for x, y in ((x0, y1), (x1, y0), (x0, y0)))


def portrait(x, y, hair, robe, scale=1):
    """A smiling bust, as on a poster."""
    face = shape(oval(0, 0, 11, 10), SKIN, 1.4) + shape(
        "M-11.5 0a11.5 12 0 0 1 23 0q-6 -2 -9 -6q-6 5 -14 6Z", hair, 1.2
    )
    face += fill(oval(-4, 2.5, 1.4) + oval(4, 2.5, 1.4), INK) + stroke("M-2 6q2 2 4 0", RED, 1.1)
    return place(
        shape("M-13 22q0 -14 13 -14t13 14Z", robe, 1.4) + shape(oval(0, -13, 4.5), hair, 1.2) + face, x, y, scale
    )


def staff_market():
    """A long open hall with a board of faces, and a gong to call the hands."""
    posters = "".join(
        shape(rounded(x - 19, -92, 38, 54), PAPER, 1.4) + portrait(x, -68, hair, robe, 1.1) + fill(oval(x, -90, 2), RED)
        for x, hair, robe in ((-66, INK, BLUE), (-22, DARK_WOOD, BLOSSOM), (22, "#D8D8D8", JADE), (66, INK, RED))
    )
    board = shape(rounded(-92, -100, 184, 70, 3), DARK_WOOD) + posters
    body = platform(2.6, 3.6) + storey(0.5, 0.25, 2.4, 3.4, BASE, 145, board, lattice(-28, -92, 56, 52))
    body += hip_roof(0.15, -0.1, 2.75, 3.75, 146, 100, "#4E9478")
    crowd = (
        portrait(-27, 2, DARK_WOOD, BLOSSOM, 1.25) + portrait(27, 2, INK, JADE, 1.25) + portrait(0, -2, INK, BLUE, 1.6)
    )
    plaque = rounded(-56, -40, 112, 76, 14)
    body += on_left(
        shape(rounded(-62, -46, 124, 88, 18), RED)
        + shape(plaque, PAPER, 3, GOLD)
        + crowd
        + signboard("招贤馆", 0, 48, 21),
        0.5,
        1.8,
        222,
    )
    gong = (
        rod("M-24 0V-62H24V0", RED, 4)
        + stroke("M-8 -60v10M8 -60v10", INK, 1.5)
        + ball(0, -34, 17, GOLD)
        + stroke(oval(0, -34, 7), shade(GOLD), 1.5)
    )
    return body + on_right(gong, 1.9, 0.05, BASE)


def grocer():
    """A thatched stall under an awning, beside a round granary."""
    straw = "#E0B558"
    wall = "".join(hoop(52, z, shade("#E9CE96", 0.2), 1.5) for z in range(14, 150, 14))
    label = shape("M-8 -104l26 26l-26 26l-26 -26Z", RED) + writing("米", -8, -78, 28, PAPER)
    thatch = stroke("".join(f"M0 -226L{x} -110" for x in range(-84, 85, 12)), shade(straw, 0.25), 1.4)
    granary = (
        drum(52, 0, 150, "#E9CE96", 3, wall + label)
        + cel("M-66 -150Q-24 -184 0 -226Q24 -184 66 -150A66 28 0 0 1 -66 -150Z", straw, thatch, (-12, -3))
        + ball(0, -226, 7, DARK_WOOD)
    )
    shelves = shape(rounded(-68, -100, 136, 100), "#5E3526") + "".join(
        place(CHILLI, x, y) for x in (-52, 52) for y in (-84, -74, -64)
    )
    body = (
        platform(3.4, 3)
        + at(granary, 2.85, 0.55, BASE)
        + storey(0.7, 0.25, 2.2, 2.8, BASE, 130, shelves, lattice(-22, -88, 44, 44), posts=DARK_WOOD)
    )
    body += gable_roof(0.45, 0, 2.45, 3.05, 130, 78, straw)
    body += box(0.1, 0.35, 0.65, 2.7, BASE, 34, WOOD, signboard("粮行", 75, 12, 15))
    body += "".join(
        at(basket(goods), 0.38, 2.38 - i * 0.57, 35) for i, goods in enumerate((CABBAGE, CHILLI, EGG, ORANGE))
    )
    for i in range(8):
        y0, y1, colour = 0.25 + i * 0.32, 0.57 + i * 0.32, ("#4FA653", CREAM)[i % 2]
        body += shape(
            plane((0.55, y0, 126), (0.55, y1, 126), (0.1, y1, 116), (0.1, y0, 116)), colour, 1.3, edge("#4FA653")
        )
        body += on_left(
            shape("M0 0h20.5v5a10 8 0 0 1 -20.5 0Z", shade(colour, 0.1), 1.3, edge("#4FA653")), 0.1, y1, 116
        )
    carrot = shape("M0 -14q-14 -22 -4 -26q5 4 5 14q4 -16 11 -12q2 12 -8 24Z", "#58B04A", 1.2) + cel(
        "M-9 -10q10 -10 19 0q2 16 -10 32q-11 -16 -9 -32Z",
        "#F58A2E",
        stroke("M-8 -2h7M2 5h6", "#C2601E", 1),
        (-2, 0),
        1.2,
    )
    greens = foliage(-13, -28, 14, 17) + foliage(13, -28, 14, 17) + foliage(0, -36, 15, 17, CANE)
    greens += cel(
        "M-17 -24q8 6 11 14q0 -14 6 -24q6 10 6 24q3 -8 11 -14q4 36 -17 36t-17 -36Z",
        "#F1F8D6",
        stroke("M-6 -10q0 12 3 20M6 -10q0 12 -3 20", CANE, 1.2),
        width=1.4,
    )
    heap = place(carrot, 30, -44, 1.6, 24) + place(greens, -20, -34, 1.35, -14) + place(ORANGE, 8, -24, 2)
    weave = "".join(hoop(42, z, DARK_WOOD, 1.3) for z in (9, 17))
    hamper = drum(43, 0, 24, WOOD, side=weave, top_colour=DARK_WOOD, foot=34) + clip(
        "M-70 -130H70V-24H43A43 21 0 0 1 -43 -24H-70Z", heap
    )
    return body + at(hamper + hoop(43, 24, light(WOOD), 4), 1.3, 1.5, 196)


def chair(colour):
    back = "".join(block(0.035, 0, 78, colour, 0.22, y) for y in (0.22, -0.22))
    back += box(0.2, -0.07, 0.24, 0.07, 30, 74, colour) + box(0.18, -0.3, 0.26, 0.3, 72, 80, colour)
    legs = "".join(block(0.035, 0, 28, colour, -0.22, y) for y in (0.22, -0.22))
    return back + legs + block(0.27, 26, 33, colour, 0, 0, top=fill(rounded(-12, -12, 24, 24, 4), RED))


def carpenter():
    """A timber shed with a log pile, and a great chair astride its ridge."""
    timber = "#D9A05C"
    planks = stroke("".join(f"M{x} 0v-130" for x in range(-96, 97, 16)), shade(timber, 0.25), 1.3)
    saw = shape("M-36 -80h62v16" + "l-3 5l-3 -5" * 10 + "Z", "#D5DBE0", 1.4) + stroke(
        rounded(26, -83, 14, 21, 5), RED, 4
    )
    mallet = (
        rod("M-22 -14L-6 -44", WOOD, 3)
        + place(shape(rounded(-12, -7, 24, 14, 3), timber), -5, -46, angle=28)
        + rod("M14 -50V-18H36", GOLD, 3)
    )
    front = planks + shape(rounded(-52, -94, 104, 94), "#5E3526") + saw + mallet
    body = platform(3, 3) + storey(
        0.6, 0.7, 2.8, 2.8, BASE, 128, front, planks + signboard("工匠铺", 0, -88, 22), timber, DARK_WOOD, 0
    )
    body += gable_roof(0.35, 0.45, 3.05, 3.05, 128, 98, "#96603F", timber) + at(chair("#E7A552"), 1.7, 1.75, 220, 1.25)
    for y, z in ((0.52, 21), (0.22, 21), (0.37, 39)):
        body += rod(path((1.2, y, z), (2.7, y, z)), DARK_WOOD, 20)
        body += on_left(
            shape(oval(0, 0, 10, 11), "#F0CE92") + stroke(oval(0, 0, 5) + oval(0, 0, 1), WOOD, 1.2), 1.13, y, z
        )
    return body + at(chair(WOOD), 0.3, 2.6, BASE, 0.75) + at(chair(RED), 0.32, 0.45, BASE, 0.75)


def folding_fan(radius):
    leaves = "".join(
        place(
            shape(f"M0 0L{-radius * 0.17} {-radius}h{radius * 0.34}Z", (BLOSSOM, PAPER)[i % 2], 1.4, edge(BLOSSOM)),
            angle=(i - 3.5) * 19,
        )
        for i in range(8)
    )
    sticks = "".join(place(stroke(f"M0 5V{-radius * 0.4}", DARK_WOOD, 3), angle=(i - 4) * 19) for i in range(9))
    return leaves + sticks + ball(0, 0, 4, GOLD)


def props_shop():
    """A narrow tower hung with fans, umbrellas and trinkets."""
    tiles = "#8468B0"
    wares = "".join(
        ball(x, y - 7, 7, colour) + shape(rounded(x - 3, y - 19, 6, 6), colour, 1.2)
        for x, y, colour in ((10, -58, JADE), (30, -58, GOLD), (50, -58, BLUE), (18, -30, BLOSSOM), (42, -30, CREAM))
    )
    front = (
        double_door(-56, -84, 42, 84)
        + shape(rounded(-2, -84, 64, 58), "#5E3526", 4, WOOD)
        + stroke("M-2 -57h64", WOOD, 3)
        + wares
    )
    body = platform(2.8, 2.8) + storey(0.3, 0.3, 2.5, 2.5, BASE, 132, front, signboard("百宝阁", 0, -74, 23))
    body += hip_roof(0, 0, 2.8, 2.8, 132, 36, tiles, 0.65)
    body += storey(0.65, 0.65, 2.15, 2.15, 168, 262, "", lattice(-26, -58, 52, 42), footing=0) + hip_roof(
        0.3, 0.3, 2.5, 2.5, 262, 92, tiles
    )
    body += (
        on_left(folding_fan(68), 0.45, 1.4, 172)
        + at(lantern(0, 0, 13), 0.3, 2.5, 258)
        + at(lantern(0, 0, 13), 2.5, 0.3, 258)
    )
    return body + "".join(
        at(place(rod("M0 0V-50", WOOD, 2.5) + place(parasol(32, colour), 0, -46), angle=14), x, 0.05, BASE)
        for x, colour in ((2.2, JADE), (0.45, RED))
    )


def cooking_school():
    """A broad hall with a smoking chimney, crowned by a basket of buns."""
    tiles, brick = "#C9632F", bricks(40, 260, "#B8624A")
    front = double_door(-27, -84, 54, 84) + lattice(-82, -84, 38, 46) + lattice(44, -84, 38, 46)
    hat = cel(
        "M-17 -40v-18q-14 -4 -10 -17q4 -9 14 -7q13 -14 26 0q10 -2 14 7q4 13 -10 17v18Z",
        WHITE,
        stroke("M-17 -47h34", RED, 4),
    )
    body = platform(3.3, 3.3) + at(
        block(0.24, 0, 250, "#B8624A", 0, 0, left=brick, right=brick)
        + block(0.3, 250, 260, FOOTING, 0, 0, top=fill(rounded(-11, -11, 22, 22), INK))
        + steam(0, -268, 1.1),
        3,
        1.1,
    )
    body += storey(
        0.3,
        0.3,
        3,
        3.1,
        BASE,
        140,
        front,
        shape(oval(0, -62, 36), SIGN_BOARD, 3, GOLD) + hat + lattice(-76, -84, 30, 42) + lattice(46, -84, 30, 42),
    )
    body += hip_roof(0, 0, 3.3, 3.4, 140, 66, tiles, 1.05) + box(1.05, 1.05, 2.25, 2.35, 204, 214, light(tiles))
    body += at(steamer(52, 2) + steam(-36, -84, 0.7), 1.65, 1.7, 216)
    return body + on_left(signboard("厨艺学院", 0, 0, 23), 0.05, 1.7, 132)


def film_reel(radius):
    holes = "".join(place(fill(oval(0, -radius * 0.55, radius * 0.22), LACQUER), angle=72 * i) for i in range(5))
    return cel(oval(0, 0, radius), "#E4E8EC", holes + fill(oval(0, 0, radius * 0.1), LACQUER), width=2.5)


def cinema():
    """A tall stage with a lit screen between curtains, under a pair of reels."""
    picture = (
        fill("M-60 -40l30 -44l22 26l20 -16l48 34Z", "#8FB4AE")
        + fill(oval(32, -100, 10), "#F7A24C")
        + shape("M-12 -102l30 17l-30 17Z", RED, 3, CREAM)
    )
    curtain = cel(
        "M-84 -140h50q-4 48 -36 72q8 24 4 44h-18Z",
        RED,
        stroke("M-72 -138l-6 66M-58 -138q0 36 -17 66", shade(RED, 0.35), 1.5),
    ) + stroke("M-83 -68h13", GOLD, 4)
    bulbs = "".join(glow(x, -16, 10, 10, LAMPLIGHT, 0.9) + ball(x, -16, 3.6, "#FFF2B0") for x in range(-72, 73, 18))
    front = (
        fill(rounded(-86, -150, 172, 150), LACQUER)
        + shape(rounded(-62, -124, 124, 86), "#FFF8DC")
        + picture
        + curtain
        + place(curtain, mirror=True)
        + bulbs
    )
    strip = fill(rounded(-66, -66, 132, 40), LACQUER) + "".join(
        fill(rounded(x, -58, 26, 24, 2), colour) for x, colour in zip(range(-61, 60, 32), (GOLD, JADE, BLOSSOM, BLUE))
    )
    strip += fill("".join(rounded(x, y, 4, 3) for x in range(-62, 62, 8) for y in (-64, -31)), CREAM)
    body = platform(2.8, 3.2, 2 * BASE) + storey(
        0.3, 0.2, 2.5, 3, 2 * BASE, 184, front, strip + signboard("影戏院", 0, -96, 24), "#D9604A", GOLD, 0
    )
    body += hip_roof(-0.05, -0.15, 2.85, 3.35, 184, 104, "#E3AA38", lift=30)
    return (
        body
        + on_left(place(film_reel(30), 36, 4) + place(film_reel(40), -24, -6), 0.8, 1.6, 256)
        + at(lantern(0, 0, 14), -0.05, 3.35, 188)
        + at(lantern(0, 0, 14), 2.85, -0.15, 188)
    )


def cottage():
    front = double_door(-46, -74, 38, 74, DARK_WOOD) + lattice(12, -74, 38, 38)
    body = platform(2.2, 2.6) + storey(0.2, 0.2, 2, 2.4, BASE, 114, front, lattice(-18, -76, 36, 36), posts=DARK_WOOD)
    return body + gable_roof(-0.05, -0.05, 2.25, 2.65, 114, 82, "#76909A")


def town_house():
    side = double_door(-20, -78, 40, 78) + lattice(-66, -76, 30, 40) + lattice(36, -76, 30, 40)
    body = platform(2.8, 2.2) + storey(0.15, 0.2, 2.65, 2, BASE, 124, lattice(-26, -78, 52, 42), side)
    return body + hip_roof(-0.15, -0.1, 2.95, 2.3, 124, 90)


def sprites():
    for name, draw, left, up, right in (
        ("staffMarket", staff_market, 242, 402, 192),
        ("grocer", grocer, 198, 396, 244),
        ("carpenter", carpenter, 198, 458, 218),
        ("propsShop", props_shop, 190, 468, 204),
        ("cookingSchool", cooking_school, 226, 462, 236),
        ("cinema", cinema, 246, 426, 220),
        ("cottage", cottage, 182, 348, 168),
        ("townHouse", town_house, 166, 336, 204),
    ):
        yield world_sprite(name, draw(), left, up, right, density=DENSITY)
