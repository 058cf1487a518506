"""The slicing game: a chopping block in the back kitchen, and the cleaver that works on it."""

from kit import *
from kit import food, joinery, wares
from kit.motifs import *
from kit.scenery import *

TABLE_TOP = 690


def wall():
    body = gradient(rounded(0, 0, 720, TABLE_TOP), "#F3D9A6", PAPER, "#F6DFB0")
    for row, y in enumerate(range(560, TABLE_TOP, 44)):
        for x in range(-44 * (row % 2), 720, 88):
            body += shape(rounded(x, y, 88, 44, 3), "#CFE2E0", 2, "#94B4B8")
            body += flower(x + 44, y + 22, 8, "#8FB4DC", CREAM)
    view = gradient(rounded(230, 250, 260, 260), "#9ADCF4", "#E6F6DC") + cloud(410, 330, 1.6)
    view += fill("M230 450Q290 360 350 440Q420 390 490 450V520H230Z", "#8CC884") + place(bough(150), 236, 340)
    body += clip(oval(360, 380, 124), view) + rod(oval(360, 380, 126), TIMBER, 14)
    rafters = "".join(solid(rounded(x, -10, 40, 150), DARK_WOOD) for x in range(20, 720, 128))
    body += fill(rounded(0, 0, 720, 130), "#5A2E22") + rafters
    return body + cel(rounded(-10, 120, 740, 56), TIMBER, wood_grain(0, 126, 720, 40, 14), nudge=(0, -8))


def strings():
    chillies = "".join(place(wares.CHILLI, 110 + 20 * (i % 2), 270 + i * 17, 2.3, 20, not i % 2) for i in range(11))
    cloves = stroke("M-4-6Q-12 6-6 19M4-6Q12 6 6 19", "#D9C4A8")
    bulb = solid("M0-20Q4-10 14-6C26 4 18 20 0 20C-18 20-26 4-14-6Q-4-10 0-20Z", CREAM, cloves)
    garlic = "".join(place(bulb, 587 + 26 * (i % 2), 280 + i * 28, angle=16 - 32 * (i % 2)) for i in range(6))
    return rod("M120 176V440M600 176V420", STRAW, 3) + chillies + garlic


def cucumber_slice():
    seeds = around(fill(oval(0, -9, 2.2, 4), "#9CCB68"), 6, 0, 0)
    return shape(oval(0, 0, 25), "#3E8E3A") + dot(0, 0, 20.5, "#E4F6BC") + seeds


def chopping_block():
    rings = "".join(stroke(oval(360, 860, 250 * k, 118 * k), "#C9924E", 2, 0.6) for k in (0.25, 0.45, 0.65, 0.85))
    side = cel("M110 860v46a250 118 0 0 0 500 0v-46Z", "#A86A36", nudge=(-30, 0), width=3)
    body = contact_shadow(372, 925, 264, 118) + side + shape(oval(360, 860, 250, 118), "#F0C888", 3) + rings
    bumps = "".join(dot(190 + i * 24, 852 + 14 * (i % 2), 2.6, "#A6D278") for i in range(7))
    cucumber = cel("M350 832H190C146 832 146 888 190 888H350Z", "#4FA83D", bumps + glint("M184 844H300", 4), (0, -9))
    body += contact_shadow(340, 890, 190, 14) + cucumber + shape(oval(350, 860, 13, 28), "#E4F6BC", 4, "#3E8E3A")
    return body + "".join(place(cucumber_slice(), 520 - i * 25, 880 - i * 4, 1.12) for i in range(5))


def table():
    body = gradient(rounded(0, TABLE_TOP, 720, 710), "#C9803F", "#A85C2C") + wood_grain(0, TABLE_TOP, 720, 710, 90)
    body += stroke("".join(f"M0 {y}H720" for y in range(TABLE_TOP, 1400, 142)), "#6E3418", 2.5, 0.7)
    body += place(wares.steamer(62, 2), 132, 700) + wares.steam(132, 590, 1.5)
    body += place(wares.basket(wares.CABBAGE), 590, 706, 3) + chopping_block()
    body += place(wares.basket(wares.EGG), 150, 1130, 3.2) + place(wares.basket(wares.ORANGE), 560, 1290, 3.2)
    body += food.at(food.bok_choy(), (540, 1090, 2.8, 50), (590, 1120, 2.8, 70), (190, 1290, 2.8, -60))
    return body + food.at(wares.CHILLI, (340, 1110, 3, 0), (390, 1134, 3, 80), (340, 1270, 3, 150))


def sprites():
    yield backdrop(wall() + strings() + table())
    # Lies with its edge down and turns about the end of its handle.
    room = tag("path", d=rounded(0, 0, 96, 96), fill="none")
    chopper = place(silhouette(room + cleaver(), 0.6), 0, 288, 3, -90)
    yield Sprite("cleaver", 288, 288, chopper, pivot=(260, 114))
