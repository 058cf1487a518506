"""The loading art: the restaurant at dusk, and the title in each language.

The backdrop is as tall as the view and as wide as a 3:4 screen. Narrower screens lose its sides, so
all that matters stays within 270 pixels of the middle.
"""

from kit import *
from kit.garden import flower, sprinkle
from kit.iso import at, ball, on_left, on_right, rod
from kit.joinery import *
from people import bodies, heads
from scene import buildings, greenery, market

WIDTH, HEIGHT = 960, 1280
MIDDLE = WIDTH / 2
TITLE_SIZE = (520, 232)
BODY_LIFT, HEAD_LIFT = 12, 106.4


def borrowed(pictures, name, x, y, scale=1, mirror=False):
    sprite = pictures[name]
    return place(place(sprite.body, -sprite.pivot[0], -sprite.pivot[1]), x, y, scale, mirror=mirror)


def person(pictures, head, body, x, y, mirror=False):
    figure = (
        contact_shadow(0, -32, 32, 12)
        + borrowed(pictures, body, 0, -BODY_LIFT)
        + borrowed(pictures, head, 0, -HEAD_LIFT)
    )
    return place(figure, x, y, 1.2, mirror=mirror)


def sky():
    body = gradient(rounded(0, 0, WIDTH, 860), "#262A60", "#4B3C82", "#A8558A", "#F58E6E", "#FFD08A")
    body += "".join(
        fill(oval(x, y, 1.2 + i % 3 * 0.6), CREAM, 0.75)
        for i, (x, y) in enumerate(sprinkle(MIDDLE, 150, 560, 340, 110))
    )
    body += glow(668, 500, 170, 170, LAMPLIGHT, 0.55) + fill(oval(668, 500, 62), "#FFF4CC")
    for x, y, width in ((600, 528, 190), (670, 556, 200), (110, 500, 210), (30, 528, 190)):
        body += fill(rounded(x, y, width, 18, 9), "#FBC0A8", 0.55)
    for x, y, scale in (
        (262, 476, 1),
        (330, 440, 0.6),
        (150, 420, 0.8),
        (800, 430, 0.9),
        (880, 500, 0.6),
        (70, 300, 0.6),
        (850, 280, 0.55),
    ):
        body += place(
            glow(0, 0, 34, 34, GOLD, 0.6)
            + gradient("M-8 14L-13 -10Q0 -22 13 -10L8 14Q0 17 -8 14Z", "#FF9A4A", "#FFF2B0"),
            x,
            y,
            scale,
        )
    return body


def hills():
    far = "M0 660Q60 540 120 610T230 600T340 660T520 640T720 640Q790 520 850 600T960 590V900H0Z"
    near = "M0 730Q90 660 190 716T420 720T700 710T960 690V900H0Z"
    body = gradient(far, "#8E5C94", "#E39A8E") + gradient(near, "#4E6A84", "#6E8E7C")
    return body + gradient(f"M0 800Q{MIDDLE} 750 {WIDTH} 800V{HEIGHT}H0Z", "#5E9440", "#4E8A2E", "#2F6238")


def restaurant():
    doorway = shape(rounded(-34, -98, 68, 98), "#FFD878", 5, DARK_WOOD) + glow(0, -36, 40, 56, WHITE, 0.8)
    doorway += "".join(
        shape(rounded(x, -98, 22, 30), BLUE, 1.4) + flower(x + 11, -82, 5, CREAM) for x in (-33, -11, 11)
    )
    front = doorway + lattice(-86, -92, 40, 54) + lattice(46, -92, 40, 54)
    side = "".join(lattice(x, -92, 48, 54) for x in (-84, -24, 36))
    upper = "".join(lattice(x, -66, 46, 46) for x in (-52, 6))
    body = buildings.platform(3.6, 3.6) + buildings.storey(0.3, 0.3, 3.3, 3.3, 10, 150, front, side)
    body += hip_roof(-0.1, -0.1, 3.7, 3.7, 150, 44, inset=0.85, lift=26)
    body += buildings.storey(0.75, 0.75, 2.85, 2.85, 194, 300, upper, upper, footing=0) + hip_roof(
        0.3, 0.3, 3.3, 3.3, 300, 106, lift=28
    )
    body += on_left(signboard("福满楼", 0, 0, 26), -0.05, 1.8, 146) + on_right(signboard("酒菜", 0, 0, 26), 1.8, -0.05, 146)
    for x, y, z in ((-0.1, 3.7, 146), (3.7, -0.1, 146), (-0.1, -0.1, 146), (0.3, 3.3, 298), (3.3, 0.3, 298)):
        body += at(lantern(0, 0, 19, "福"), x, y, z)
    return body


def backdrop():
    pictures = {
        sprite.name: sprite for module in (bodies, heads, buildings, greenery, market) for sprite in module.sprites()
    }
    body = sky() + hills()
    for name, x, y, scale in (
        ("townHouse", 70, 880, 0.8),
        ("cottage", 900, 890, 0.8),
        ("willow", 200, 900, 1),
        ("blossomTree", 770, 920, 1.2),
    ):
        body += borrowed(pictures, name, x, y, scale)
    body += glow(MIDDLE, 1060, 480, 220, "#FFD878", 0.7) + fill(oval(MIDDLE, 1070, 340, 128), "#D9C8A6")
    stones = "".join(
        shape(
            rounded(80 + column * 66 + row % 2 * 33, 940 + row * 29, 62, 25, 10),
            ("#F0E0BC", "#E6D6B6", "#F6E6C0")[(row + column * 2) % 3],
            1.2,
            "#BCA888",
        )
        for row in range(9)
        for column in range(12)
    )
    body += (
        clip(oval(MIDDLE, 1070, 340, 128), stones)
        + stroke(oval(MIDDLE, 1070, 340, 128), "#A8977C", 5)
        + place(restaurant(), MIDDLE, 1020)
    )
    for name, x, y in (("blossomTree", 130, 1090), ("bunStall", 800, 1090), ("bamboo", 910, 1160)):
        body += borrowed(pictures, name, x, y, 1.15)
    body += person(pictures, "head125X", "body123StopB0", 285, 1150) + person(
        pictures, "head121B", "body121StopB0", 675, 1150, True
    )
    body += person(pictures, "head341X", "body301StopB0", 415, 1196) + person(
        pictures, "head224B", "body224StopB0", 550, 1196, True
    )
    for name, x, y in (
        ("roseBush", 70, 1250),
        ("jasmineBush", 230, 1310),
        ("cat", 690, 1270),
        ("roseBush", 820, 1310),
        ("bush", 940, 1280),
    ):
        body += borrowed(pictures, name, x, y, 1.4)
    return (
        body
        + lantern_string((-20, 30), (MIDDLE, -6), 5, 44, 21)
        + lantern_string((MIDDLE, -6), (WIDTH + 20, 30), 5, 44, 21)
    )


def title(font, weight, *lines):
    """A lacquered board with gold lettering; each line is its words, baseline and size."""
    board = rounded(26, 26, 468, 186, 34)
    body = (
        place(fill(board, INK, 0.45), 0, 10)
        + stroke(board, INK, 16)
        + gradient(board, "#DC4632", "#9E2626")
        + rod(board, GOLD, 8)
    )
    body += stroke(rounded(41, 41, 438, 156, 22), GOLD, 1.6, 0.7)
    for words, y, size in lines:
        body += text(words, 260, y + 5, size, LACQUER, font, LACQUER, 11 + weight) + text(
            words, 260, y, size, LACQUER, font, LACQUER, 11 + weight
        )
        body += text(words, 260, y + 2, size, "#F0A028", font, "#F0A028", weight) + text(
            words, 260, y - 1, size, "#FFE98C", font, "#FFE98C", weight
        )
    for x, y, radius in ((34, 40, 20), (60, 22, 13), (20, 68, 11), (486, 198, 20), (458, 214, 13), (502, 170, 11)):
        body += flower(x, y, radius)
    return body + ball(260, 24, 11, JADE)


def sprites():
    yield Sprite("backdrop", WIDTH, HEIGHT, backdrop(), density=1.2)
    for name, body in (
        ("titleEn", title(UI_FONT, 1, ("Lantern", 110, 80), ("Kitchen", 183, 80))),
        ("titleZh", title(SIGN_FONT, 3, ("灯笼小厨", 154, 102))),
        ("titleJa", title(SIGN_FONT, 2.5, ("ランタン", 108, 78), ("食堂", 182, 76))),
    ):
        yield Sprite(name, *TITLE_SIZE, body, density=1.4)
