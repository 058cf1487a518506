"""Tables, stools, stoves and counters, each row from cheap to dear."""

from kit import *
from kit.garden import flower
from kit.iso import *
from kit.joinery import writing

PINE_WOOD = "#D0853C"
BAMBOO = "#C9C262"
ELM = "#B4703A"
RED_LACQUER = "#C8382C"
ROSEWOOD = "#7C3A30"
PORCELAIN = "#F3F5F4"
INDIGO = "#3C62A6"
TABLE_TOP, STOOL_TOP, STOVE_TOP, COUNTER_TOP = 50, 24, 58, 54


def centred(content):
    return at(content, 0.5, 0.5)


def corners(reach):
    """The four corners round the tile's middle, farthest first."""
    return [(0.5 + x * reach, 0.5 + y * reach) for x, y in ((1, 1), (-1, 1), (1, -1), (-1, -1))]


def legs(reach, height, colour, half=0.04, shoes=None):
    body = cast_shadow(0.42 - reach, 0.38 - reach, 0.62 + reach, 0.58 + reach)
    for x, y in corners(reach):
        body += block(half, 0, height, colour, x, y, width=1.6)
        body += block(half + 0.008, 0, 6, shoes, x, y, width=1.3) if shoes else ""
    return body


def bamboo_legs(reach, height):
    rails = rod(path(*((*corners(reach)[i], height * 0.45) for i in (1, 3, 2))), BAMBOO, 2.5)
    leg = rod(f"M0 -1V{-height}", BAMBOO, 5.5) + stroke(
        f"M-3 {-height * 0.3}h6M-3 {-height * 0.65}h6", edge(BAMBOO), 1.3
    )
    return (
        cast_shadow(0.42 - reach, 0.38 - reach, 0.62 + reach, 0.58 + reach)
        + rails
        + "".join(at(leg, *corner) for corner in corners(reach))
    )


def curved_legs(radius, height, colour, width):
    body = contact_shadow(3, 1, radius + 8)
    for x, y in ((-0.9, -0.12), (0.9, -0.12), (-0.42, 0.4), (0.42, 0.4)):
        body += place(
            rod(f"M0 {-height}Q{x * 14} {-height * 0.7} {x * 2} {-height * 0.25}T{x * 5} -1", colour, width),
            x * radius,
            y * radius,
        )
    return body


def slats(half, colour, count):
    return stroke(
        "".join(f"M{-half} {half * (2 * i / count - 1):.1f}h{2 * half}" for i in range(1, count)),
        shade(colour, 0.16),
        1,
    )


def inlay(half, colour, line):
    return shape(rounded(-half, -half, 2 * half, 2 * half, 2), colour, 1.3, line)


def aprons(reach, z, colour, accent=None):
    """Cloud-shaped boards under a top, on the two sides that show."""
    width = 2 * reach * TILE
    board = shape(f"M0 0H{width}v15q-7 0 -8 -6q-5 3 -8 -1Q{width / 2} 15 16 8q-3 4 -8 1q-1 6 -8 6Z", colour, 1.4)
    board += stroke(f"M{width / 2} 8q-4 -6 -8 -2M{width / 2} 8q4 -6 8 -2", accent, 1.5) if accent else ""
    return on_left(board, 0.5 - reach, 0.5 + reach, z) + on_right(board, 0.5 - reach, 0.5 - reach, z)


def table_top(colour, top):
    return block(0.39, TABLE_TOP - 7, TABLE_TOP, colour, top=top)


def rosette(radius, colour):
    return "".join(
        place(
            stroke(
                f"M0 0q{radius * 0.5} {-radius * 0.5} {radius} 0q{-radius * 0.5} {radius * 0.5} {-radius} 0",
                colour,
                1.2,
            ),
            angle=45 * i,
        )
        for i in range(8)
    )


def clothed_table():
    dots = "".join(flower(x, 11, 3.6, PORCELAIN, INDIGO) for x in (8, 19.5, 31, 42.5)) + stroke(
        "M0 19h52", PORCELAIN, 1.6
    )
    top = stroke(rounded(-20, -20, 40, 40, 2), PORCELAIN, 1.2) + rosette(13, PORCELAIN)
    return legs(0.3, 40, ELM) + block(0.39, 27, TABLE_TOP, INDIGO, left=dots, right=dots, top=top, top_colour=BLUE)


def round_table(colour, top):
    under = curved_legs(31, 42, colour, 6) + drum(38, 36, 44, shade(colour, 0.15))
    return centred(under + drum(45, 44, TABLE_TOP, colour, top=top))


def tables():
    yield legs(0.3, 44, shade(PINE_WOOD, 0.12)) + block(0.33, 36, 44, shade(PINE_WOOD, 0.15)) + table_top(
        PINE_WOOD, slats(25, PINE_WOOD, 4) + stroke(oval(10, 6, 4, 1.6), WOOD, 0.9)
    )
    yield bamboo_legs(0.31, 44) + table_top(BAMBOO, slats(25, BAMBOO, 9)) + rod(
        diamond(0.12, 0.12, 0.88, 0.88, 49), "#A9B04A", 3.5
    )
    yield round_table(ELM, stroke(oval(0, 0, 36) + oval(2, 1, 23) + oval(3, 2, 11), shade(ELM, 0.05), 1.5))
    yield clothed_table()
    yield legs(0.31, 44, RED_LACQUER, shoes=GOLD) + aprons(0.35, 44, shade(RED_LACQUER, 0.12), GOLD) + table_top(
        RED_LACQUER, inlay(19, "#DA4C38", GOLD) + stroke(oval(0, 0, 8), GOLD, 1.2)
    )
    yield round_table(
        "#59352E",
        shape(oval(0, 0, 37), "#F1EEE8", 1.5, GOLD)
        + stroke("M-30 -10q14 -2 22 8t24 2t16 6M-14 -28q10 10 26 8M-18 20q10 -4 18 6", "#B4BEC4", 2),
    )
    yield legs(0.31, 44, ROSEWOOD, 0.048, ROSEWOOD) + aprons(0.36, 38, ROSEWOOD, "#E0A070") + block(
        0.35, 36, 44, shade(ROSEWOOD)
    ) + table_top(ROSEWOOD, inlay(19, "#B4643E", "#E9BE86") + rosette(15, "#F3D9B0"))
    jewels = "".join(at(ball(0, 0, 3.5, RED), x, y, 46) for x, y in corners(0.39)[1:])
    yield legs(0.31, 44, GOLD, 0.048, JADE) + aprons(0.36, 43, "#E5A22C", RED) + table_top(
        GOLD, inlay(20, "#58C29E", "#B9791E") + stroke(oval(0, 0, 16), "#FFE590", 1.2) + rosette(14, "#FFE590")
    ) + jewels


def cushion(colour, z=STOOL_TOP):
    return drum(
        23, z - 5, z, colour, 1.5, top=stroke(oval(0, 0, 16), light(colour, 0.6), 1.4) + fill(oval(0, 0, 3), GOLD)
    )


def barrel_stool(colour, side, top="", height=STOOL_TOP):
    return contact_shadow(3, 1, 29) + drum(23, 0, height, colour, 5, side, top, foot=20)


def studs(colour, z):
    return "".join(fill(oval(x, -z + (24 * 24 - x * x) ** 0.5 / 2, 1.4), colour) for x in range(-21, 22, 7))


def stools():
    yield bamboo_legs(0.18, 20) + block(0.26, 19, STOOL_TOP, BAMBOO, top=slats(17, BAMBOO, 6))
    weave = stroke("".join(f"M{x} -22l14 36M{x + 14} -22l-14 36" for x in range(-35, 30, 9)), "#9C6630", 1.3)
    yield centred(
        barrel_stool("#E2B670", weave, stroke(oval(0, 0, 18) + oval(0, 0, 12) + oval(0, 0, 6), "#B9853F", 1.4))
    )
    yield centred(curved_legs(17, 16, ELM, 4.5) + drum(24, 14, 19, ELM) + cushion(JADE))
    yield legs(0.19, 20, RED_LACQUER, shoes=GOLD) + block(
        0.27, 17, STOOL_TOP, RED_LACQUER, top=inlay(12, "#DA4C38", GOLD)
    )
    painting = "".join(flower(x, y, 6, BLUE, PORCELAIN) for x, y in ((-17, -4), (0, 0), (17, -4))) + studs(INDIGO, 20)
    yield centred(barrel_stool(PORCELAIN, painting, stroke(oval(0, 0, 19), INDIGO, 2) + rosette(14, BLUE)))
    yield legs(0.18, 20, shade(PINE_WOOD, 0.12)) + block(0.26, 18, STOOL_TOP, PINE_WOOD, top=slats(17, PINE_WOOD, 3))
    openings = "".join(
        shape(oval(x, y, rx, 5.5), LACQUER, 1.4, "#E0A070") for x, y, rx in ((-17, -3, 4), (0, 1, 7.5), (17, -3, 4))
    )
    yield centred(
        barrel_stool(
            ROSEWOOD,
            openings + studs(GOLD, 20),
            shape(oval(0, 0, 17), "#B4643E", 1.4, "#E9BE86") + rosette(13, "#F3D9B0"),
        )
    )
    yield centred(
        barrel_stool(
            "#58C29E",
            hoop(21, 2, GOLD, 4) + ball(0, 1, 4, RED) + ball(-17, -3, 3, GOLD) + ball(17, -3, 3, GOLD),
            height=19,
        )
        + cushion(GOLD)
    )


def fire_mouth(x, y, scale, rim):
    arch = "M-13 0v-14a13 14 0 0 1 26 0V0Z"
    flame = "M-10 0q-3 -10 3 -15q1 4 3 4q0 -8 5 -13q1 8 5 11q2 -1 2 -3q5 8 2 16Z"
    fire = glow(0, -4, 18, 22, "#FF7A2A", 0.9) + fill(flame, "#FF8A24") + place(fill(flame, "#FFE066"), scale=0.58)
    return place(
        stroke(arch, edge(rim), 8) + stroke(arch, rim, 5) + fill(arch, LACQUER) + clip(arch, fire), x, y, scale
    )


def firewood(x, y):
    ends = "".join(
        shape(oval(x + i, y + j, 4.6), "#F0CE92", 1.5, DARK_WOOD) + fill(oval(x + i, y + j, 1.4), WOOD)
        for i, j in ((-9, -5), (0, -5), (9, -5), (-4.5, -13), (4.5, -13))
    )
    return shape(f"M{x - 16} {y}v-12a16 14 0 0 1 32 0v12Z", "#4E2C22") + ends


def dragon(x, y):
    spine = "M-18 8q4 -14 11 -4t12 0t2 -14"
    head = (
        shape("M3 -14q6 -5 11 0l7 2q-1 5 -7 5l4 3q-12 3 -15 -10Z", GOLD, 1.1)
        + stroke("M6 -16l-5 -5M9 -16l-1 -6M-10 6l-3 6M4 8l3 5", GOLD, 1.8)
        + fill(oval(11, -12, 1.2), INK)
    )
    return place(rod(spine, GOLD, 4) + head, x, y)


def stove(colour, texture, slab, back, rim=None, fittings=""):
    """Both facings: the chef's side has the fire's mouth, the other side `back`."""
    rim = rim or slab
    embers = fill(oval(0, 0, 16), "#3A2A2C") + glow(0, 0, 15, 15, "#FF7A2A", 1) + fill(oval(0, 0, 4.5), "#FFD45A")
    embers += stroke("M-15 0H-8M8 0H15M0 -15V-8M0 8V15", "#3A2A2C", 2.5) + stroke(oval(0, 0, 17), "#5A5560", 3)
    for front in (fire_mouth(26, 44, 1.1, rim), back):
        body = cast_shadow(0.04, -0.02, 1.02, 0.96) + block(0.43, 0, 5, shade(slab, 0.2))
        body += block(
            0.4, 4, STOVE_TOP - 7, colour, left=texture + front, right=texture + fire_mouth(26, 42, 0.72, rim)
        )
        yield body + block(0.44, STOVE_TOP - 8, STOVE_TOP, slab, top=embers) + fittings


def stoves():
    cracks = stroke("M4 14l6 4l-2 6M44 10l-5 6l4 4M6 38h6", "#A9703E", 1.2) + fill(
        rounded(38, 34, 12, 6, 1) + rounded(2, 27, 9, 5, 1), "#B8624A"
    )
    yield stove("#D08E54", cracks, "#C9B49A", firewood(26, 44), "#B8624A")
    yield stove("#B8624A", bricks(52, 48, "#C2664C", 9.5, 17), STONE, firewood(26, 44))
    yield stove(
        "#A3A6B0",
        bricks(52, 48, "#AEB1BA", 16, 26),
        "#737888",
        shape("M26 8l16 17l-16 17l-16 -17Z", RED, 1.4) + writing("火", 26, 25, 17, GOLD),
    )
    yield stove(
        JADE,
        bricks(52, 48, "#46B59C", 12, 13),
        PORCELAIN,
        shape(oval(26, 25, 15), PORCELAIN, 1.5) + flower(26, 25, 12, BLUE, GOLD),
    )
    rivets = "".join(ball(x, y, 1.8, "#E9BE6A") for x in (5, 47) for y in (9, 19, 29, 39))
    ring = (
        shape(oval(26, 20, 11), "#5FA08A", 1.5)
        + fill(oval(22, 18, 1.8) + oval(30, 18, 1.8), INK)
        + rod(oval(26, 32, 7), "#E9BE6A", 2)
    )
    yield stove("#B07A3A", rivets + stroke("M0 45h52", "#5FA08A", 3), "#C8964A", ring, "#5FA08A")
    pearls = "".join(at(ball(0, 0, 4.2, JADE), x, y, STOVE_TOP + 2) for x, y in corners(0.38)[1:])
    yield stove(RED_LACQUER, stroke(rounded(2.5, 5, 46, 40, 3), GOLD, 2.2), GOLD, dragon(25, 29), fittings=pearls)


def abacus():
    beads = "".join(fill(oval(x, y, 2, 1.5), RED) for x in range(4, 26, 5) for y in (-14, -8, -5, -2.5))
    return shape(rounded(0, -17, 28, 17, 1.5), "#F3D9B0", 2.6, "#59352E") + beads + stroke("M0 -11h28", "#59352E", 1.4)


def teapot():
    pot = rod("M5 -5q6 0 7 -7M-6 -10q-8 0 -1 7", JADE, 1.6) + cel(oval(0, -6, 8, 6.5), JADE, nudge=(-2, -2), width=1.4)
    return pot + ball(0, -13, 2, JADE)


def ingot():
    return ball(0, -9, 5.5, GOLD) + cel("M-12 -11q12 7 24 0q-2 12 -12 12t-12 -12Z", GOLD, nudge=(-2, -2), width=1.4)


def counter(colour, texture, emblem, top_colour, ornament, trim=None):
    """Both facings: the cashier's side has the drawers, the guest's side the emblem."""
    drawers = "".join(
        shape(rounded(x, 8, 21, 12, 1.5), light(colour, 0.15), 1.3, edge(colour)) + ball(x + 10.5, 14, 1.9, GOLD)
        for x in (4, 29)
    )
    drawers += (
        shape(rounded(4, 24, 46, 18, 1.5), shade(edge(colour)), 1.3)
        + "".join(shape(rounded(x, 28, 5, 14), c, 1) for x, c in ((8, BLUE), (13, PAPER), (18, RED)))
        + place(ingot(), 37, 41, 0.7)
    )
    panel = stroke(rounded(4, 8, 46, 33, 2), trim or shade(colour), 1.5)
    end = texture + stroke(rounded(4, 8, 25, 33, 2), trim or shade(colour), 1.5)
    for front in (drawers, texture + panel + place(emblem, 27, 25)):
        body = cast_shadow(0.18, -0.02, 0.88, 0.98) + box(0.22, 0.06, 0.78, 0.94, 0, 5, shade(colour, 0.3))
        body += box(0.24, 0.08, 0.76, 0.92, 4, COUNTER_TOP - 5, colour, front, end)
        body += box(0.19, 0.03, 0.81, 0.97, COUNTER_TOP - 6, COUNTER_TOP, top_colour)
        body += on_left(abacus(), 0.62, 0.85, COUNTER_TOP) + box(
            0.25,
            0.5,
            0.44,
            0.76,
            COUNTER_TOP,
            COUNTER_TOP + 3,
            INDIGO,
            top=fill(rounded(0, -6, 3, 9), PAPER),
            width=1.2,
        )
        yield body + at(ornament, 0.5, 0.2, COUNTER_TOP)


def counters():
    coin = (
        shape(oval(0, 0, 11), GOLD, 1.4)
        + shape(rounded(-3.5, -3.5, 7, 7), DARK_WOOD, 1.2)
        + stroke(oval(0, 0, 8), shade(GOLD, 0.2), 1)
    )
    canes = stroke("".join(f"M{x} 0v48M{x} {12 + x % 4 * 7}h6" for x in range(0, 56, 6)), shade(BAMBOO, 0.3), 1.1)
    luck = shape("M0 -14L14 0L0 14L-14 0Z", RED, 1.3) + writing("吉", 0, 0, 14, PAPER)
    yield counter(PINE_WOOD, "", coin, PINE_WOOD, teapot())
    yield counter(BAMBOO, canes, luck, "#A9B04A", teapot())
    yield counter(RED_LACQUER, "", coin, WOOD, ingot(), GOLD)
    yield counter(ROSEWOOD, "", rosette(14, "#F3D9B0") + ball(0, 0, 3.5, JADE), "#E4E0DA", ingot(), "#E0A070")
    yield counter(
        GOLD,
        "",
        shape(rounded(-21, -15, 42, 30, 3), RED_LACQUER, 1) + place(dragon(-1, 5), scale=0.8),
        "#58C29E",
        place(ingot(), scale=1.35),
        RED_LACQUER,
    )


def sprites():
    for number, body in enumerate(tables(), 11001):
        yield world_sprite(number, body, 58, 114, 58, 2, 2)
    for number, body in enumerate(stools(), 12001):
        yield world_sprite(number, body, 40, 78, 42, -8, 2)
    for first, kinds in ((13001, stoves()), (14001, counters())):
        for number, facings in enumerate(kinds, first):
            for suffix, body in zip(("", "T"), facings):
                yield world_sprite(f"{number}{suffix}", body, 62, 126, 66, 2, 2)
