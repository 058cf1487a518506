"""The life of the street: stalls, lamps, the archway and small things."""

from kit import *
from kit.iso import *
from kit.joinery import *
from kit.wares import *

DENSITY = 1.3


def trestle(colour):
    planks = stroke("M0 13h100M0 26h100", shade(colour, 0.2), 1.2)
    return cast_shadow(0.1, -0.05, 1, 1.5) + box(0.2, 0.05, 0.85, 1.45, 0, 40, colour, planks, planks)


def cloth_sign(words, colour):
    return on_left(shape("M0 0h46v24l-23 8l-23 -8Z", colour, 1.5) + writing(words, 23, 14, 17, CREAM), 0.19, 1.1, 40)


def vegetable_stall():
    shade_giver = at(rod("M0 0V-128", DARK_WOOD, 4) + place(parasol(62, "#F5A63A"), 0, -118), 0.6, 1.55)
    goods = "".join(at(basket(kind, 18), 0.52, 1.2 - i * 0.45, 41) for i, kind in enumerate((CABBAGE, CHILLI, EGG)))
    return shade_giver + trestle(WOOD) + cloth_sign("鲜菜", BLUE) + goods


def bun_stall():
    flag = at(
        rod("M0 0V-156M-4 -148h40", DARK_WOOD, 3.5)
        + shape("M7 -146h27v60l-13 -8l-14 8Z", PAPER)
        + writing("包", 20, -131, 20, RED)
        + writing("子", 20, -110, 20, RED),
        0.9,
        0.9,
    )
    goods = at(steamer(21, 3) + steam(-4, -46, 0.6), 0.52, 1.1, 41) + at(steamer(21, 1), 0.52, 0.42, 41)
    return flag + trestle("#A85E36") + cloth_sign("点心", RED) + goods


def tea_table():
    seat = drum(13, 0, 18, STONE, 2)
    cups = "".join(place(drum(4, 0, 5, CREAM), x, -34) for x in (-15, 15))
    body = (
        contact_shadow(4, 2, 58, 24)
        + rod("M0 -8V-126", DARK_WOOD, 3.5)
        + drum(11, 0, 30, STONE)
        + drum(29, 29, 36, light(STONE))
    )
    body += cups + rod("M5 -42l8 -6", JADE, 2) + ball(0, -41, 8, JADE) + place(seat, -42, 10) + place(seat, 42, 10)
    return at(body + place(parasol(58, "#E4604E"), 0, -112), 0.5, 0.5)


def well():
    stones = (
        hoop(33, 10, shade(STONE, 0.3), 1.3)
        + hoop(33, 21, shade(STONE, 0.3), 1.3)
        + stroke("M-16 -6v10M8 -4v10M-4 -15v10M20 -18v10", shade(STONE, 0.3), 1.3)
    )
    body = contact_shadow(5, 3, 44) + drum(32, 0, 30, STONE, side=stones, top=shape(oval(0, 0, 23), "#2F7488"))
    frame = (
        rod("M-30 -30V-88M30 -30V-88", DARK_WOOD, 5)
        + rod("M-36 -80H42v12h8", WOOD, 5)
        + stroke("M-4 -85v10M0 -85v30M4 -85v10", "#E9D6A6", 2.5)
    )
    return at(body + frame + place(drum(9, 0, 13, WOOD, foot=7), 0, -42), 0.5, 0.5)


def lamp_post():
    return at(
        contact_shadow(3, 2, 18)
        + pillar(160, DARK_WOOD, 4)
        + rod("M-26 -150H26", DARK_WOOD, 4)
        + ball(0, -163, 5, GOLD)
        + lantern(-22, -130, 13)
        + lantern(22, -130, 13),
        0.5,
        0.5,
    )


def festoon():
    """Two poles three tiles apart along +x, with lanterns strung between them."""
    pole = contact_shadow(3, 2, 16) + pillar(190, RED, 4) + ball(0, -192, 6, GOLD)
    return at(pole, 3.5, 0.5) + lantern_string(point(0.5, 0.5, 184), point(3.5, 0.5, 184), 5, 24) + at(pole, 0.5, 0.5)


def archway():
    """Spans the three tiles of the street along +x."""
    post = block(0.16, 0, 30, STONE, 0, 0) + place(pillar(190, RED, 9), 0, -30)
    frieze = "".join(shape(oval(x, 11, 7, 4), GOLD, 1) for x in range(14, 230, 24))
    body = (
        at(post, 3.2, 0)
        + at(post, -0.2, 0)
        + box(-0.4, -0.07, 3.4, 0.07, 176, 188, RED)
        + box(-0.3, -0.08, 3.3, 0.08, 200, 224, JADE, right=frieze)
    )
    body += hip_roof(-0.7, -0.5, 3.7, 0.5, 232, 40, lift=14) + on_right(signboard("灯笼街", 0, 0, 25), 1.5, -0.2, 196)
    return body + at(lantern(0, 0, 14), 0.35, 0, 156) + at(lantern(0, 0, 14), 2.65, 0, 156)


def hand_cart():
    wheel = (
        rod(oval(0, 0, 17), DARK_WOOD, 4)
        + stroke("M-16 0h32M0 -16v32M-11 -11l22 22M-11 11l22 -22", DARK_WOOD, 2)
        + ball(0, 0, 3.5, WOOD)
    )
    body = cast_shadow(0.1, 0, 1, 1) + rod(
        path((0.75, 0.2, 26), (0.75, -0.3, 8)) + path((0.25, 0.2, 26), (0.25, -0.3, 8)), WOOD, 3.5
    )
    body += (
        box(0.2, 0.15, 0.8, 1, 20, 36, WOOD, top_colour=DARK_WOOD)
        + at(basket(ORANGE, 17), 0.5, 0.78, 34)
        + at(basket(CABBAGE, 17), 0.5, 0.38, 34)
    )
    return body + on_left(wheel, 0.16, 0.62, 17)


def cat():
    fur = "#F5A24A"
    body = (
        contact_shadow(2, 2, 30, 9)
        + cel(oval(6, -10, 22, 13), fur, stroke("M4 -23v8M12 -22v8M20 -19v7", "#CF7428", 2.5), (-2, -3), 1.6)
        + rod("M26 -6q2 10 -18 8", fur, 5)
    )
    head = cel(
        "M-28 -14l-1 -15l10 6h8l9 -6v15q2 15 -14 15t-13 -15Z", fur, fill(oval(-15, -3, 8, 5), CREAM), (-1, -2), 1.6
    )
    return at(
        body + head + stroke("M-24 -11q3 3 6 0M-12 -11q3 3 6 0", INK, 1.3) + fill(oval(-15, -7, 1.6, 1.2), RED),
        0.5,
        0.5,
    )


def hens():
    hen = (
        contact_shadow(0, 1, 14, 5)
        + stroke("M-3 -6v6M3 -6v6", "#E08A2E", 1.8)
        + shape(oval(-9, -32, 4, 4), RED, 1.1)
        + shape("M-15 -27l-6 3l6 2Z", GOLD, 1)
    )
    hen += cel(
        "M-16 -24q1 -8 8 -7t6 11q8 2 16 -9q6 24 -14 24q-18 0 -16 -19Z",
        CREAM,
        stroke("M-3 -14q6 6 11 -2", "#CDBFA6", 1.4),
        (-1, -3),
        1.5,
    ) + fill(oval(-11, -25, 1.2), INK)
    chick = ball(0, -5, 5.5, "#FFD84A") + fill("M-5 -7l-4 1.5l4 1.5Z", RED) + fill(oval(-2, -7, 0.9), INK)
    return at(place(hen, -12) + place(chick, 14, 6) + place(chick, 29, 0), 0.5, 0.5)


def sprites():
    for name, draw, *reach in (
        ("vegetableStall", vegetable_stall, 126, 232, 68),
        ("bunStall", bun_stall, 92, 218, 68),
        ("teaTable", tea_table, 62, 188, 66),
        ("well", well, 42, 126, 56),
        ("lampPost", lamp_post, 48, 204, 48),
        ("festoon", festoon, 16, 330, 214),
        ("archway", archway, 84, 404, 276, 20),
        ("handCart", hand_cart, 56, 110, 74),
        ("cat", cat, 32, 64, 34),
        ("hens", hens, 36, 70, 38),
    ):
        yield world_sprite(name, draw(), *reach, density=DENSITY)
