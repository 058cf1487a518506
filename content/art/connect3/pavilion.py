"""Where the match-3 is played: a lacquer tray in a lakeside pavilion at dusk."""

import random

from kit import *
from kit import garden, joinery
from kit.motifs import *
from kit.scenery import *

UNIT = 100
COLUMNS, ROWS = 6, 7
LAMPLIGHT = "#FFD470"


def dusk():
    chance = random.Random(3)
    body = gradient(rounded(0, 0, 720, 900), "#232A6B", "#3C4A9E", "#8A6AB8", "#F29A96", "#FFD9A0")
    for i in range(90):
        x, y = chance.uniform(0, 720), chance.uniform(0, 520)
        body += twinkle(x, y, chance.uniform(4, 8), "#FFF0B0") if i % 6 == 0 else fill(oval(x, y, 1.4), CREAM, 0.7)
    body += glow(440, 268, 170, 170, "#FFE98F", 0.45) + dot(440, 268, 44, "#FFF6CC")
    body += cloud(500, 292, 1.7, "#B9A2DC") + cloud(210, 286, 1.4, "#A08CD0") + cloud(50, 520, 2, "#E2B0CE")
    body += peaks(900, (250, 170, 120, 190, 140, 270), "#7A62AE", "#E8A4A8")
    body += peaks(900, (130, 60, 90, 50, 70, 150, 110), "#4A4E96", "#9A7CB4")
    body += gradient(rounded(0, 898, 720, 502), "#E0A6B0", "#5A86B8", "#2C7A96", "#1E5670")
    for _ in range(70):
        depth = chance.random()
        ripple = f"M{chance.uniform(-20, 720):.0f} {910 + 480 * depth**1.5:.0f}h{chance.uniform(16, 56):.0f}"
        body += stroke(ripple, CREAM, 2.4, 0.45 - 0.3 * depth)
    return body


def roof():
    """Wider than its 6.4 units, since it is not enlarged for screens wider than 9:16."""
    body = place(bough(290), -6, 178, angle=-4) + place(bough(270), 866, 180, angle=4, mirror=True)
    for x, y, radius in ((82, 218, 23), (778, 218, 23), (168, 212, 22), (692, 212, 22), (350, 190, 17), (510, 190, 17)):
        body += stroke(f"M{x} 100V{y}", "#C98B45", 2) + joinery.lantern(x, y, radius)
    frets = "".join(rounded(x + 12, 100, 62, 14) + f"M{x} 107h12m62 0h12" for x in range(0, 860, 86))
    beam = cel(rounded(-10, 60, 880, 66), "#B9332A", stroke(frets, GOLD, 2.2), nudge=(0, -6))
    return body + beam + eave(-12, 872, -10, 70)


def lily_pad(x, y, radius, angle):
    outline = "M0 0L12-48A50 50 0 1 1-12-48Z"
    veins = around(stroke("M0 0V-42", "#8FD890", 2), 7, 0, 0, 26)
    pad = place(cel(outline, "#3FA468", veins, width=2.6), angle=angle)
    flat = tag("g", pad, transform=f"translate({x} {y}) scale({radius / 50} {radius / 100})")
    return stroke(oval(x, y + 3, radius + 9, radius / 2 + 6), CREAM, 2, 0.25) + flat


def lotus(x, y, scale):
    outline = "M0 0C-17-10-13-32 0-42C13-32 17-10 0 0Z"
    petal = gradient(outline, "#F8709E", "#FFE6EC") + stroke(outline, "#B8406E", 1.5)
    body = glow(0, -16, 64, 52, LAMPLIGHT, 0.5) + "".join(place(petal, angle=a) for a in (-22, 22, -52, 52))
    body += shape(oval(0, -22, 9, 6), GOLD, 1.4) + "".join(place(petal, 0, 2, 0.85, a) for a in (-82, 82))
    return place(body + place(petal, 0, 4, 0.62), x, y, scale)


def koi(x, y, angle, patch):
    outline = "M36 0C34-17 2-17-26-3L-44-14Q-38 0-44 14L-26 3C2 17 34 17 36 0Z"
    patches = fill(oval(18, -4, 10, 9) + oval(-6, 5, 11, 8) + oval(-40, 0, 9, 16), patch)
    fins = shape("M16-8L4-24Q0-14 4-8ZM16 8L4 24Q0 14 4 8Z", "#FFD9C0", 1.2)
    eyes = dot(29, -5, 1.8, INK) + dot(29, 5, 1.8, INK)
    return place(fins + cel(outline, CREAM, patches + eyes, (0, -2), 1.5), x, y, 1, angle)


def pond():
    body = koi(250, 262, -16, "#F2582E") + koi(396, 232, 168, ORANGE) + koi(330, 110, 20, RED)
    pads = ((30, 150, 52, 40), (612, 130, 48, 200), (84, 262, 66, 120), (560, 264, 70, -60), (170, 190, 34, 0))
    body += "".join(lily_pad(*pad) for pad in pads + ((486, 176, 30, 90), (200, 372, 60, 20), (450, 380, 56, 150)))
    body += lotus(28, 142, 0.8) + lotus(614, 124, 0.75) + lotus(92, 256, 1.15) + lotus(552, 258, 1.25)
    reeds = "".join(garden.blade(x, 410, height, lean, "#2F8557", 0.07) for x, height, lean in
                    ((4, 170, 4), (16, 130, 16), (-4, 120, 30)))
    return body + both_sides(reeds + garden.rock(24, 400, 54, "#8C92AC"), 320)


def tray():
    width, height = COLUMNS * UNIT, ROWS * UNIT
    # On the tallest phones the cells leave a margin of only 6 of these pixels at each side of the screen,
    # so the sides of the frame lie over the cells' own padding and nothing reaches beyond 2 pixels.
    body = fill(rounded(-2, -4, width + 4, height + 26, 20), "#140A1E", 0.35)
    frame = rounded(-0.5, -13, width + 1, height + 26, 18)
    body += gradient(frame, "#D8452F", "#9E2626") + stroke(frame, INK, 3)
    body += gradient(rounded(1.5, 0, width - 3, height, 14), "#2A1830", "#35191A")
    for column in range(COLUMNS):
        for row in range(ROWS):
            cell = rounded(column * UNIT + 3, row * UNIT + 3, UNIT - 6, UNIT - 6, 14)
            body += fill(cell, "#B98AA8", 0.2 if (column + row) % 2 else 0.1)
    body += stroke(rounded(1.5, -1, width - 3, height + 2, 14), GOLD, 3)
    fitting = solid("M-11 34V6Q-11-15 10-15H38Q40-3 28-2H14Q2-2 2 10V24Q1 36-11 34Z", GOLD)
    corners = both_sides(place(fitting, 9, 0), width / 2)
    return place(body + corners + place(corners, width, height, angle=180), 20, 25)


def sprites():
    yield backdrop(dusk())
    yield Sprite("topStrip", 860, 266, roof(), pixels_per_unit=UNIT, density=1.6)
    yield Sprite("bottomStrip", 640, 406, pond(), pixels_per_unit=UNIT, density=1.6)
    yield Sprite("board", 640, 750, tray(), pixels_per_unit=UNIT, density=1.5)
