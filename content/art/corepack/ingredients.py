"""The icons of the ten ingredients, each drawn about (0, 0) within 44 of it."""

from kit import *
from kit.food import *
from kit.ornaments import cord

SIZE = 96
BILL = "#FF9A2A"


def flour():
    grain = bite("M0 0Q-5 -5 0 -11Q5 -5 0 0Z", GOLD, width=1.2)
    ear = (
        cord("M0 34V-16", GOLD, 1.6, 1)
        + place(grain, 0, -17)
        + at(grain, *((0, y, 1, way) for y in (-12, -5, 2) for way in (-42, 42)))
    )
    label = shape(oval(-5, 17, 14), RED, 1.5) + text("麦", -5, 24, 19, CREAM, SIGN_FONT)
    sack = bite("M-29 -12Q-44 22 -34 35Q-5 43 24 35Q34 22 19 -12Z", "#E9CB96", label, 2)
    powder = bite("M-28 -14Q-16 -22 -10 -33Q-5 -38 0 -33Q6 -22 18 -14Q-5 -2 -28 -14Z", WHITE)
    return place(ear, 28, -4, 1.1, 12) + sack + powder + cord("M-30 -13Q-5 -1 20 -13", "#F5DFB2", 7)


def rice():
    kernels = heap([stroke("M-2 0h4", "#DEC9A0", 2)], 26, 29, 15, spin=90)
    pile = bite(
        "M-35 -4Q-38 -16 -27 -21Q-24 -32 -11 -31Q0 -39 11 -31Q24 -32 27 -21Q38 -16 35 -4Q0 14 -35 -4Z",
        WHITE,
        place(kernels, 0, -15),
        2,
    )
    staves = stroke("M-22 0l3 38M22 0l-3 38", DARK_WOOD, 1.4) + stroke("M-36 24Q0 40 36 24", "#6B4A3A", 4)
    tub = cel("M-38 -6Q0 10 38 -6L31 31Q0 47 -31 31Z", WOOD, staves) + cord("M-37 -5Q0 11 37 -5", light(WOOD), 4)
    return pile + tub + shape("M0 5L16 20L0 36L-16 20Z", RED, 1.5) + text("米", 0, 27, 17, CREAM, SIGN_FONT)


def greens():
    return place(bok_choy(), 0, 3, 1.85, 18)


def tofu():
    mat = place(leaf(), -42, 24, 3.2, -6)
    return (
        mat
        + at(cube("#FFF8E6", 14), (-8, -6, 2))
        + place(cube("#FFF8E6", 10), 23, 19, 1.5)
        + at(SCALLION, (-13, -21, 1.5), (-2, -18, 1.5))
    )


def eggs():
    return place(egg("#EDB27A"), 15, -8, 1.7, 20) + place(egg(WHITE), -13, 7, 1.8, -12)


def pork():
    marbling = stroke("M-30 0q8 6 18 3M-20 14q8 -2 14 2M12 -14q6 4 14 2M14 6q8 -2 14 -8", "#FFC4BC", 2.2)
    cut = "M-40 0C-42 -18 -20 -18 -8 -25C14 -40 42 -30 41 -8C40 16 8 30 -16 27Q-38 22 -40 0Z"
    lean = place(shape(cut, "#EE6670", 1.2, "#D04A58") + marbling, 0, -0.5, 0.84)
    bone = shape(oval(4, -6, 8, 6.5), DOUGH, 1.5) + fill(oval(4, -6, 3.4, 2.6), "#F0B8A0")
    return place(bite(cut, "#F2A898", width=2), 0, 9) + place(shape(cut, "#FFF1EA") + lean + bone, 0, -2)


def chicken():
    feathers = "#E8933A"
    tail = at(leaf(DARK_WOOD), (16, 6, 1.3, -80), (16, 8, 1.25, -55), (16, 10, 1.05, -28))
    comb = at(ball(CHILLI, 5.5), (-25, -31), (-10, -31), (-18, -35))
    body = bite("M-31 -16C-31 -35 -5 -35 -4 -16Q-2 -4 12 -4Q26 -8 30 0C36 40 -38 44 -33 4Z", feathers, width=2)
    wing = bite("M-10 8Q6 0 21 6Q18 14 14 14Q12 22 4 21Q-10 24 -10 8Z", light(feathers, 0.4))
    face = bite(oval(-30, -6, 4, 6), CHILLI) + bite("M-29 -20L-41 -14L-29 -10Z", GOLD) + _eye(-21, -19)
    return cord("M-8 28v11h-6M7 28v11h-6", GOLD, 2.6) + tail + comb + body + wing + face


def fresh_fish():
    return place(fish("#5FA8D8", "#E4F3FA"), -2, 3, 1.02, -32)


def duck():
    plumage = fill(oval(-17, -24, 22, 19), "#2F9A6A") + stroke("M-30 -5Q-16 0 -2 -6", WHITE, 3.4)
    body = bite(
        "M-25 -8C-40 -36 2 -46 -3 -18Q-8 -4 0 0Q20 4 39 -8C46 44 -50 46 -30 6Q-25 -2 -25 -8Z", "#EFE2CC", plumage, 2
    )
    wing = bite("M-10 12Q6 2 29 8Q22 28 2 26Q-10 24 -10 12Z", "#A8744A", stroke("M12 10l-5 16", BLUE, 5))
    return body + wing + bite("M-26 -24Q-34 -19 -42 -20Q-44 -11 -25 -13Z", BILL) + _eye(-18, -24)


def fresh_shrimp():
    return place(shrimp(whole=True), 11, 2, 2.05)


def _eye(x, y):
    return fill(oval(x, y, 3, 3.6), INK) + fill(oval(x - 1, y - 1.2, 1.1), WHITE)


def sprites():
    for number, draw in enumerate((flour, rice, greens, tofu, eggs, pork, chicken, fresh_fish, duck, fresh_shrimp), 1):
        yield Sprite(str(number), SIZE, SIZE, place(silhouette(draw()), SIZE / 2, SIZE / 2), density=2)
