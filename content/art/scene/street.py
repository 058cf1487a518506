"""The paving, the fence and gate along the room's open sides, and the pillars of its walls."""

import random

from kit import *
from kit.iso import *
from kit.joinery import LAMPLIGHT, hip_roof, lantern, pillar, writing

MORTAR = "#A3A291"
PAVING = ("#D5D0C2", "#C9C5B8", "#DCD6C6", "#C2C1BA", "#CFC9B8")
RAIL = "#C8402F"
PLINTH_DROP = -11


def flagstone(x, y, width, height, colour, chance):
    outline = rounded(x + 1, y + 1, width - 2, height - 2, chance.uniform(4, 7))
    body = shape(outline, colour, 1, shade(colour, 0.25))
    body += stroke(f"M{x + 4} {y + height - 9}V{y + 7}q0 -3 3 -3H{x + width - 9}", light(colour, 0.45), 1.3)
    if chance.random() < 0.14:
        body += stroke(f"M{x + 8} {y + 12}l5 3l-1 5l5 2", shade(colour, 0.25), 0.9)
    return body


def street(seed):
    """Two courses of flagstones; the second is offset, so its end stones are shared with the neighbours."""
    chance = random.Random(seed)
    square = rounded(-2, -2, 68, 68)
    body = fill(square, MORTAR) + fill(oval(32, chance.choice((16, 32, 48)), 5, 8), "#86A83C", seed % 2 * 0.9)
    split = chance.choice((26, 32, 38))
    body += flagstone(0, 0, 32, split, chance.choice(PAVING), chance)
    body += flagstone(0, split, 32, 64 - split, chance.choice(PAVING), chance)
    body += flagstone(32, 16, 32, 32, chance.choice(PAVING), chance)
    body += "".join(flagstone(32, y, 32, 32, PAVING[0], random.Random(0)) for y in (-16, 48))
    return on_top(clip(square, body), 0, 1)


def stepping_stones(seed):
    chance = random.Random(seed)
    body = ""
    for x, y in ((1, 2), (33, 0), (0, 33), (32, 34)):
        size = chance.uniform(25, 30), chance.uniform(25, 30)
        body += fill(rounded(x - 2, y, size[0] + 2, size[1] + 2, 10), "#5E8A1A", 0.6)
        body += shape(rounded(x, y, *size, 10), chance.choice(PAVING), 1.1, MORTAR)
    return on_top(body, 0, 1)


def kerb():
    return box(-0.07, 0, 0.07, 1, -1, 3, "#BDB9AC", width=1.2)


def fence_post(y=0):
    return block(0.04, 2, 40, RAIL, -0.05, y, width=1.6) + at(ball(0, 0, 4.2, GOLD), -0.05, y, 44)


def fence():
    """One tile of railing on its plinth, running along +y from the origin."""
    joints = stroke("M32 0v14", shade(STONE, 0.35), 1.2)
    plinth = box(-0.2, 0, 0.03, 1, PLINTH_DROP, 2, STONE, left=joints, width=1.5)
    bars = "".join(f"M{x} -29V-9" for x in (13, 25.5, 38.5, 51))
    rails = rod(bars, RAIL, 2) + rod("M0 -9H64M0 -22H64", RAIL, 2.4) + rod("M0 -32H64", RAIL, 4)
    return plinth + on_left(rails, -0.05, 1) + fence_post(1) + fence_post()


def fence_corner():
    return (
        box(-0.22, -0.22, 0.06, 0.06, PLINTH_DROP, 5, STONE, width=1.5)
        + block(0.055, 5, 44, RAIL, -0.07, -0.07)
        + at(ball(0, 0, 5.5, GOLD), -0.07, -0.07, 49)
    )


def gate_lamp():
    """Kept low, as the counter stands just behind it."""
    pane = stroke("M6.5 0v18M0 9h13", RAIL, 1.3) + stroke(rounded(0, 0, 13, 18), RAIL, 2.5)
    body = block(0.12, PLINTH_DROP, 22, STONE, 0, 0) + block(0.15, 22, 27, light(STONE), 0, 0)
    body += glow(0, -38, 34, 30, LAMPLIGHT, 0.7) + block(0.1, 27, 45, LAMPLIGHT, 0, 0, left=pane, right=pane, dusk=GOLD)
    return body + at(hip_roof(-0.5, -0.5, 0.5, 0.5, 0, 46, lift=12), 0, 0, 46, 0.36)


def doorstep():
    """The steps and the welcome mat on the tile between the street and the room."""
    mat = shape(rounded(-36, -19, 72, 38, 3), RED, 1.5) + stroke(rounded(-32, -15, 64, 30, 2), GOLD, 1.6)
    mat += writing("欢迎", 0, 0, 24, "#FFDD6E")
    steps = box(0.62, 0, 1, 1, PLINTH_DROP, -5, STONE, width=1.5) + box(
        0.8, 0, 1.03, 1, -5, 1, light(STONE, 0.15), width=1.5
    )
    runner = shape(rounded(-6, -24, 13, 48, 2), RED, 1) + stroke("M0.5 -20v40", GOLD, 1.4)
    return on_top(place(mat, scale=1.2, angle=90), 0.02, 0.42) + steps + on_top(runner, 0.88, 0.5, 1)


def bracket():
    """Half of a gilded capital, on a wall that runs along +x."""
    return on_right(shape("M0 -166h27q0 7 -8 7q0 7 -8 7q0 7 -11 8Z", GOLD, 1.5), 0, 0)


def wall_pillar():
    other_half = tag("g", place(bracket(), mirror=True), transform="skewY(-45)")
    return pillar(164, RAIL, 6) + other_half + bracket() + lantern(1, -128, 13.5, "春")


def corner_pillar():
    hip = rod("M0 -220V-180", light(ROOF, 0.25), 9) + ball(0, -228, 9, GOLD)
    return pillar(170, RAIL, 9) + bracket() + place(bracket(), mirror=True) + hip


def end_pillar():
    verge = rod("M2 -181Q-4 -196 -1 -220q-14 0 -14 -14", light(ROOF, 0.25), 8) + ball(2, -179, 5, GOLD)
    return pillar(180, RAIL, 8) + bracket() + verge + lantern(1, -128, 13.5, "吉")


def sprites():
    yield world_sprite("pillar", wall_pillar(), 32, 184, 36)
    yield world_sprite("cornerPillar", corner_pillar(), 30, 240, 30)
    yield world_sprite("endPillar", end_pillar(), 30, 242, 34)
    for seed in range(1, 5):
        yield world_sprite(f"street{seed}", street(seed), 70, 68, 70, 4)
    for seed in range(1, 3):
        yield world_sprite(f"lane{seed}", stepping_stones(seed), 68, 68, 68, 4)
    yield world_sprite("kerb", kerb(), 72, 42, 8)
    yield world_sprite("fence", fence(), 82, 86, 8, 22)
    yield world_sprite("fenceCorner", fence_corner(), 22, 56, 22, 28)
    yield world_sprite("gateLamp", gate_lamp(), 36, 74, 36, 22)
    yield world_sprite("doorstep", doorstep(), 96, 72, 72, 24)
