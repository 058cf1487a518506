"""The fifty dishes: five for each ingredient, from plain to festive."""

import math

from kit import *
from kit.food import *
from kit.ornaments import blossom, cord

from .tableware import *

FIRST_PICTURE = 20000
BROTH = "#F5D98A"
CHILLI_OIL = "#D83A1E"
TOFU = "#FFF4DA"
JUJUBE = speck("#9C2430", 4.6, 3.4)
PEA = speck(SPRING, 2.6, 2.4)


def scallions(count=6, rx=24, ry=10, y=-4):
    return place(heap([SCALLION], count, rx, ry), 0, y)


def grains(colour, count, rx, ry):
    return heap([stroke("M-1.4 0h2.8", colour, 1.7)], count, rx, ry, spin=90)


def mound(colour, details=""):
    return bite("M-32 4C-32 -34 32 -34 32 4C26 20 -26 20 -32 4Z", colour, details)


def noodles(colour, width):
    return "".join(
        cord(f"M{-31 + i * 3} {2 + i}C{-30 + i * 4} {-22 + i * 5} {22 - i * 4} {-22 + i * 5} {24 - i * 3} {i}", colour, width, 0.8) for i in range(
            5
        )
    )


def carved(skin, flesh, rows=((0, 0),)):
    row = "".join(
        place(meat_slice(skin, flesh), x, abs(x) * 0.1, 1.05 - abs(x) * 0.006, x * 0.5) for x in range(24, -25, -8)
    )
    return at(row, *rows)


def lettuce(colour=GREEN):
    return place(ring(place(leaf(colour), scale=0.75), 10, 24, 6, radiate=True), 0, 3)


def _spokes(count, rx, ry):
    return ((rx * math.cos(math.tau * i / count), ry * math.sin(math.tau * i / count)) for i in range(count))


def steamed_buns():
    return steamer(at(bun(), (0, -12), (-17, 2), (17, 2)))


def scallion_pancake():
    rings = stroke(oval(0, -1, 20, 9) + oval(0, -1, 10, 4), "#D1822A", 1.8) + heap([speck(GREEN)], 14, 26, 11)
    pancake = bite(oval(0, 0, 34, 17), "#F5C562", rings)
    return plate(
        at(pancake, (-2, 5), (2, -1), (-1, -7)) + stroke("M-28 -16L26 2M-24 4L22 -19", "#A8622A", 1.4),
        WHITE,
        RED,
        helping=1.1,
    )


def dumplings():
    return plate(
        at(dumpling(DOUGH), (-12, -9, 1, -8), (15, -8, 1, 8), (-23, 3, 1, -8), (23, 4, 1, 8), (0, 9)), CELADON, JADE
    )


def beef_noodle_soup():
    beef = at(nugget(SOY), (-22, 4), (-10, 9), (-12, 0))
    half_egg = shape(oval(18, 6, 11, 7.5), WHITE, 1.5) + fill(oval(18, 6, 5.5, 4), "#FFA81F")
    return bowl(chopsticks() + noodles("#FFE596", 3) + beef + half_egg + place(SPRIG, 3, 10), "#B5602A", RED, GOLD)


def peach_buns():
    blush = glow(0, -14, 19, 20, "#FF4F86", 0.95) + stroke("M1 -18Q-7 -6 -3 8", "#E07A94", 1.4)
    peach = bite("M2 -20C8 -12 17 -9 17 2C17 17 -17 17 -17 2C-17 -10 -4 -12 2 -20Z", DOUGH, blush)
    peach += at(leaf(), (0, 12, 0.6, -20), (0, 12, 0.6, -160))
    return banquet_plate(at(peach, (0, -15), (-18, 1), (18, 1)), JADE)


def rice_porridge():
    return bowl(
        spoon() + grains("#E3D3B0", 30, 32, 13) + heap([JUJUBE, SCALLION, SCALLION], 6, 13, 6),
        "#FFFCF0",
        CELADON,
        WHITE,
    )


def fried_rice():
    bits = grains(CREAM, 50, 31, 20) + heap([PEA, cube("#F58A8A", 3.4), speck("#FF8A2A", 3, 2.2)], 17, 26, 16)
    return plate(mound("#FBD565", place(bits, 0, -4)))


def zongzi():
    veins = stroke("M0 -24L-9 14M0 -24L8 16M0 -24L-17 10", "#86C25E", 1.2)
    parcel = (
        bite("M-2 -23Q0 -26 3 -22L20 8Q21 12 4 16Q-21 13 -20 8Z", "#3F8F45", veins)
        + cord("M-13 -4Q0 4 13 -3M2 1l-4 8M2 1l5 7", STONE, 1.4, 0.8)
    )
    opened = bite(
        "M-2 -21Q0 -24 3 -20L18 8Q19 12 4 15Q-19 12 -18 8Z", DOUGH, grains("#E3D3B0", 14, 13, 13) + place(JUJUBE, 0, -9)
    )
    return board(at(parcel, (-2, -9), (-21, 0, 0.9)) + place(leaf(), 2, 12, 1.6, -10) + place(opened, 19, 0, 0.9))


def clay_pot_rice():
    sausage = bite(oval(0, 0, 6, 9), "#BC3038", heap([fill(oval(0, 0, 1), "#FFD0C0")], 5, 3, 6))
    toppings = (
        place(bok_choy(), 18, -8, 0.7, 70)
        + at(sausage, *((x, y, 1, 25) for x, y in ((-4, -9), (-12, -7), (-20, -4), (-27, 1))))
    )
    return pot(grains("#DEC9A0", 30, 32, 14) + toppings + place(ball(YOLK, 8), 4, 6), DOUGH)


def eight_treasure_rice():
    jewels = (
        place(ring(JUJUBE, 9, 25, 10), 0, 1)
        + place(ring(speck(GOLD, 4, 3), 7, 17, 7), 0, -9)
        + place(ring(PEA, 6, 9, 3.6), 0, -16)
    )
    return banquet_plate(mound("#F3DCD0", grains(WHITE, 30, 30, 18) + jewels) + place(ball(CHILLI, 5), 0, -21))


def fried_bok_choy():
    return plate(at(bok_choy(), (20, -4, 0.95, -20), (0, -3, 1, -40), (-13, 5, 1, -68)))


def smashed_cucumber():
    return plate(
        heap([CUCUMBER], 13, 27, 11, 11) + place(heap([GOJI, speck(CREAM)], 8, 22, 9), 0, -6),
        WHITE,
        RED,
        "#B5793A",
        helping=HEAPED,
    )


def dry_fried_beans():
    return plate(
        heap([strip("#5F9E2F", 17, 4.6)], 18, 19, 11, 12, 28)
        + place(heap([PEPPER, speck(SOY, 3, 2.4), speck(SOY)], 9, 20, 8), 0, -7),
        "#F3D9A8",
        CLAY,
        helping=HEAPED,
    )


def mushrooms_on_greens():
    wreath = ring(place(bok_choy(), 0, 0, 0.62, 90), 7, 30, 14, radiate=True)
    return plate(wreath + heap([MUSHROOM], 6, 14, 7, 9, 20), WHITE, GOLD, "#C98A48")


def cabbage_in_broth():
    petal = bite(
        "M0 4Q-13 -6 -7 -19Q0 -29 7 -19Q13 -6 0 4Z",
        "#F1F7B8",
        stroke("M0 2V-18", WHITE, 2.4) + glow(0, -24, 12, 12, SPRING, 0.9),
        1.4,
    )
    heart = (
        at(petal, *((0, 7, 1.15 if abs(a) > 60 else 1.1, a) for a in (-85, 85, -52, 52, -20, 20)))
        + at(petal, (0, 9, 0.8, -30), (0, 9, 0.8, 30), (0, 10, 0.7))
    )
    return bowl(heart + at(GOJI, (-22, 11), (22, 11), (0, -14)), "#FBEBB4", GOLD, RED)


def scallion_tofu():
    return plate(heap([cube(WHITE, 11)], 7, 22, 9, 9, 0) + scallions(11, 24, 11, -8), CELADON, JADE, helping=HEAPED)


def fried_tofu():
    wedge = bite("M-13 6L-1 -11L14 4V9L-13 11Z", FRIED, stroke("M-13 8.5L14 6.5", TOFU, 3.4) + glint("M-6 1l4 -6", 1.8))
    return plate(
        heap([wedge, wedge, strip(GREEN, 7, 6), wedge, strip(CHILLI, 7, 5)], 12, 25, 10, 10, 25),
        sauce="#B5602A",
        helping=HEAPED,
    )


def mapo_tofu():
    return bowl(
        heap([speck(SOY)], 24, 34, 14) + heap([cube(TOFU, 8)], 10, 27, 10, 5, 12) + scallions(6, 22, 9, -6), CHILLI_OIL
    )


def stuffed_tofu():
    stuffed = cube(FRIED, 14, "#FFDC86") + place(ball("#A55A38", 7), 0, -8) + place(SCALLION, 0, -13)
    return pot(at(stuffed, (0, -10), (-21, -2), (21, -2), (0, 5)), "#A85A26", SLATE)


def wensi_tofu():
    threads = "".join(
        stroke(f"M0 0Q{x * 0.5 + y} {y * 0.5 - x * 0.2} {x} {y}", WHITE, 1.5) for x, y in _spokes(26, 34, 15)
    )
    return bowl(
        place(
            threads
            + heap([stroke("M-4 0h8", GREEN, 1.4), stroke("M-4 0h8", CHILLI, 1.4)], 10, 28, 12)
            + place(GOJI, 0, -1, 1.4),
            0,
            2,
        ),
        "#D9A548",
        "#2F4A8A",
        GOLD,
    )


def tea_eggs():
    cracks = stroke("M-14 0l8 -4l6 5l7 -6l7 4M-6 -4l1 -9l8 -1l4 9M0 1l-1 8l-9 3M-1 9l8 3l5 -7", "#6B3418", 1.2)
    return bowl(
        at(egg("#D39A5C", cracks), (0, -11, 0.95), (-18, -2, 0.9, -35), (18, -1, 0.9, 35))
        + blossom(0, 10, 6, SOY, WOOD),
        "#6B3418",
        "#C98A5A",
        PAPER,
    )


def tomato_and_egg():
    return plate(
        heap([nugget("#FFD83E"), TOMATO], 17, 27, 11, 12) + scallions(4, 16, 7, -10), sauce="#F57A3A", helping=HEAPED
    )


def egg_custard():
    drizzle = stroke("M-27 4Q-14 14 6 12Q22 11 29 3", "#9A4E22", 3.4, 0.85) + glint("M-26 -4q6 -6 16 -7")
    return bowl(
        drizzle + place(shrimp(), 0, -3, 0.8) + at(SCALLION, (-16, 1), (18, -3), (14, 5)), "#FFDD5E", WHITE, JADE
    )


def egg_dumplings():
    return pot(
        at(dumpling(YOLK), (-12, -9, 0.9, -10), (14, -8, 0.9, 10), (-19, 3, 0.9, -10), (19, 4, 0.9, 10), (0, 8, 0.9))
        + place(SPRIG, 0, -4),
        BROTH,
        "#B83A2A",
    )


def three_non_stick():
    custard = bite(
        "M-31 4C-34 -12 -16 -21 0 -20C18 -22 34 -10 31 4C26 18 -26 18 -31 4Z",
        "#FFC21F",
        glint("M-22 -5q5 -9 17 -10", 4) + glint("M4 -15h4", 3),
    )
    return banquet_plate(custard + blossom(6, -5, 7, CHILLI), "#2F4A8A")


def pepper_pork():
    return plate(heap([strip(GREEN, 10, 5), strip("#C98256", 10, 4.4)], 24, 25, 11, 11), helping=HEAPED)


def sweet_and_sour_pork():
    glazed = nugget("#EE5A24")
    return plate(
        heap([glazed, glazed, cube("#FFE04E", 6.5), glazed, cube(SPRING, 5)], 18, 27, 11, 14),
        WHITE,
        JADE,
        "#F5843A",
        helping=HEAPED,
    )


def twice_cooked_pork():
    rasher = bite("M-14 -5Q0 -11 14 -5L13 6Q0 1 -13 6Z", "#B84A2A", stroke("M-14 -2Q0 -8 14 -2", "#FBD0A0", 3.6))
    return plate(
        heap([rasher, rasher, strip(SPRING, 9, 4)], 14, 24, 10, 11, 35) + place(PEPPER, 4, -15),
        WHITE,
        SLATE,
        "#E8702A",
        helping=HEAPED,
    )


def lions_heads():
    meatball = ball("#A5502A", 15, heap([fill(oval(0, 0, 1.3), SOY)], 12, 13, 12)) + place(GOJI, 1, -11)
    return pot(ring(leaf(SPRING), 8, 16, 3, radiate=True) + at(meatball, (0, -13), (-16, 0), (16, 1)), SOY, "#D9B488")


def dongpo_pork():
    tied = belly_pork("#8E2A16", "#9E4420", "#F0B070") + stroke("M-8 -11L8 -2V14M8 -11L-8 -2V14", "#E8D48A", 1.5)
    return banquet_plate(at(bok_choy(), (-24, 2, 0.7, -70), (24, 2, 0.7, 70)) + place(tied, 0, -8, 1.5), WHITE, SOY)


def chicken_soup():
    return bowl(
        place(drumstick("#FBDD98"), 2, -4, 1.2, -32)
        + at(MUSHROOM, (-24, 1, 0.8))
        + at(JUJUBE, (20, 7), (8, 12))
        + at(GOJI, (-14, 11), (29, 1), (-16, -9)),
        "#F7CB55",
        WHITE,
        RED,
    )


def kung_pao_chicken():
    diced, peanut = cube("#CF7434", 7), speck("#FBDDA0", 4.4, 3.2)
    return plate(
        heap([diced, peanut, diced, PEPPER, peanut, cube(SPRING, 4.5)], 30, 28, 12, 12), sauce="#9A4620", helping=HEAPED
    )


def white_cut_chicken():
    dip = shape(oval(27, 14, 12, 7), WHITE, 1.5) + fill(oval(27, 13.5, 8.5, 4.4), SPRING)
    return plate(carved("#FFD75A", "#FFF1DE", ((0, -6), (-3, 5))) + place(SPRIG, 0, -15) + dip, CELADON, JADE)


def chilli_chicken():
    return plate(
        heap([PEPPER, PEPPER, place(nugget(FRIED), scale=0.7), PEPPER], 44, 31, 13, 17, 90)
        + place(heap([speck(CREAM, 1.3, 0.9)], 12, 20, 10), 0, -8),
        SLATE,
        RED,
    )


def beggars_chicken():
    lotus = bite(
        "M0 0L24 -14Q33 -11 29 -4Q35 2 28 6Q30 14 21 13Z",
        "#6E9A3E",
        stroke("M0 0L27 -8M0 0H29M0 0L25 9", "#B2CF78", 1.2),
    )
    crust = at(nugget("#8F7058"), (-36, 14, 0.9), (35, 15, 0.8), (24, 20, 0.6))
    return board(place(ring(lotus, 8, 13, 1, radiate=True), 0, -2) + place(bird("#E39A3A"), 0, -3, 0.95) + crust)


def fish_ball_soup():
    return bowl(
        spoon() + heap([ball(WHITE, 9)], 6, 24, 9, 2, 0) + at(SPRIG, (-2, 12)) + scallions(4, 30, 12, 1),
        "#F1E2B4",
        BLUE,
        WHITE,
    )


def steamed_fish():
    shreds = heap([strip(SPRING, 9, 1.6), strip("#FBE38A", 9, 1.6), strip(CHILLI, 8, 1.4)], 9, 9, 4)
    return plate(fish("#AFC3CE", WHITE) + place(shreds, 2, -6), WHITE, JADE, "#A8703A")


def braised_carp():
    return plate(
        fish("#C9652A", "#EDA050") + at(PEPPER, (-2, -6, 0.9, 30), (14, 0, 0.8, -30)) + scallions(5, 16, 7, -2),
        sauce=SOY,
    )


def fish_in_chilli_oil():
    fillet = bite("M-12 2Q-8 -9 4 -7Q12 -6 12 0Q2 9 -12 2Z", DOUGH, stroke("M-4 -4l2 7M3 -5l2 6", "#E8C8A8", 1.2))
    return bowl(
        heap([fillet], 7, 25, 9, 4, 30)
        + place(heap([PEPPER, speck("#4E6B2A")], 12, 30, 12), 0, -1)
        + place(SPRIG, 0, -6, 1.2),
        CHILLI_OIL,
        SLATE,
        RED,
    )


def squirrel_fish():
    spike = bite("M-4.5 4L0 -11L4.5 4Q0 7 -4.5 4Z", "#FF8A24", glint("M-1 0l1 -5", 1.3), 1.3)
    tail = bite(
        "M20 2Q22 -16 20 -31Q30 -26 32 -20Q38 -24 46 -21Q36 -8 30 6Z",
        "#EE6A24",
        stroke("M27 -4L26 -22M28 -4l9 -14", "#B8401A", 1.3),
    )
    head = (
        bite("M-14 10Q-38 12 -41 -14L-33 -11L-35 -21Q-14 -18 -14 10Z", "#EE6A24")
        + shape(oval(-26, -7, 3.4), WHITE, 1)
        + fill(oval(-26, -7, 1.7), INK)
    )
    return banquet_plate(
        tail + head + place(heap([spike], 26, 20, 9, 10, 32), 4, 2) + at(PEA, (-18, 15), (0, 18), (22, 14)),
        WHITE,
        "#E8461F",
    )


def vermicelli_soup():
    return bowl(
        chopsticks()
        + noodles("#F1E9D8", 1.8)
        + at(cube("#7A2A2A", 6.5), (-24, 4), (-12, 9))
        + at(cube(FRIED, 6.5), (24, 3), (14, 9))
        + place(SPRIG, 0, 4, 1.3),
        "#DDB878",
        "#4F8F92",
        WHITE,
    )


def salted_duck():
    return plate(
        place(drumstick("#F5E3C0"), 6, -13, 1, -18) + carved("#F5E3C0", "#DE9A90", ((0, 4),)) + place(SPRIG, -30, 10),
        "#3F68B0",
        WHITE,
    )


def tea_smoked_duck():
    return board(
        at(leaf("#4E7A35"), (-22, 8, 0.9, 170), (-20, 10, 0.8, 130), (22, 8, 0.9, 15))
        + place(drumstick("#7A3418"), 4, -13, 1.1, -20)
        + carved("#6B2A14", "#D9806A", ((0, 4),))
    )


def gourd_duck():
    gourd = (
        place(ball("#B5501F", 22), 13, -6)
        + place(ball("#B5501F", 15), -17, -6)
        + cord("M-30 -9q-8 -2 -8 -11", "#B5501F", 5)
    )
    tie = cord("M-7 -19Q-1 -6 -7 7M-6 -18q-9 -12 -1 -11q3 3 1 11q12 -10 10 -2Z", GOLD, 2.2, 1)
    return plate(place(ring(ball(GREEN, 5), 12, 35, 16), 0, 3) + gourd + tie, WHITE, GOLD, "#C97A34")


def peking_duck():
    neck = (
        cord("M-22 -6Q-38 -14 -31 -26", "#B8431C", 7)
        + bite("M-24 -33l12 3l-11 4Z", FRIED)
        + place(ball("#B8431C", 7), -28, -29)
    )
    sides = (
        at(shape(oval(0, 0, 13, 6.5), DOUGH, 1.3), (-22, 16), (-22, 13))
        + at(strip(SPRING, 9, 3), (22, 13, 1, -15), (24, 17, 1, -15))
    )
    return banquet_plate(
        neck
        + place(bird("#B8431C"), 3, -3)
        + sides
        + at(meat_slice("#B8431C", "#F0B898"), (5, 15, 0.6, 30), (-1, 15, 0.6, 30)),
        WHITE,
    )


def boiled_shrimp():
    lemon = shape("M-9 0A9 9 0 0 0 9 0Z", "#FFE85A", 1.5) + stroke("M0 1v6M0 1l-5 4M0 1l5 4", WHITE, 1)
    return plate(at(shrimp(whole=True), (-8, -8), (20, -4), (-14, 6), (12, 8)) + place(lemon, 32, 9, 1, -25))


def wontons():
    wonton = bite(
        "M-8 -2L-14 -13L-4 -10L1 -16L6 -9L14 -11L8 -1Q13 10 0 10Q-13 10 -8 -2Z",
        "#FFEFC4",
        glow(0, 4, 9, 7, CORAL, 0.9) + stroke("M-6 -2q6 3 12 0", "#D9B078", 1.3),
    )
    return bowl(
        spoon() + at(wonton, (-2, -8), (-23, 0, 1, -20), (16, 3, 1, 20), (-5, 6)) + scallions(4, 30, 11, 4),
        "#E8B85A",
        WHITE,
        RED,
    )


def crystal_dumplings():
    return steamer(
        at(
            dumpling("#FFF0EC", glow(0, 3, 15, 9, "#FF6A4A", 0.95) + glint("M-12 2l3 -2", 1.6)),
            (0, -11, 1.1),
            (-18, -1, 1.05, -12),
            (18, -1, 1.05, 12),
            (0, 8, 1.05),
        )
    )


def longjing_shrimp():
    return plate(
        heap([place(shrimp("#FFC4AE"), scale=0.75)], 11, 26, 10, 10, 120)
        + place(heap([place(leaf("#4E8A35"), scale=0.45)], 6, 22, 9), -4, -6),
        "#4FAE92",
        PAPER,
        helping=HEAPED,
    )


def king_prawns():
    prawn = shrimp("#EE4A22", whole=True)
    return banquet_plate(
        lettuce() + at(prawn, (-8, -9, 1.35, 10), (16, 0, 1.45, 5)) + at(SCALLION, (-22, 10), (-12, 15)), SLATE
    )


MENUS = (
    (steamed_buns, scallion_pancake, dumplings, beef_noodle_soup, peach_buns),
    (rice_porridge, fried_rice, zongzi, clay_pot_rice, eight_treasure_rice),
    (fried_bok_choy, smashed_cucumber, dry_fried_beans, mushrooms_on_greens, cabbage_in_broth),
    (scallion_tofu, fried_tofu, mapo_tofu, stuffed_tofu, wensi_tofu),
    (tea_eggs, tomato_and_egg, egg_custard, egg_dumplings, three_non_stick),
    (pepper_pork, sweet_and_sour_pork, twice_cooked_pork, lions_heads, dongpo_pork),
    (chicken_soup, kung_pao_chicken, white_cut_chicken, chilli_chicken, beggars_chicken),
    (fish_ball_soup, steamed_fish, braised_carp, fish_in_chilli_oil, squirrel_fish),
    (vermicelli_soup, salted_duck, tea_smoked_duck, gourd_duck, peking_duck),
    (boiled_shrimp, wontons, crystal_dumplings, longjing_shrimp, king_prawns),
)
"""One row for each ingredient, in the order of their ids."""


def sprites():
    for ingredient, menu in enumerate(MENUS, 1):
        for level, dish in enumerate(menu, 1):
            yield food_sprite(FIRST_PICTURE + ingredient * 100 + level, dish())
