"""Money, popularity, gems and the four essences, named by item id."""

from kit import *
from kit.motifs import *


def orb(colour, emblem):
    """An essence: a glowing glass ball on a gold foot."""
    ball = oval(48, 44, 37)
    inside = gradient(ball, shade(colour, 0.3), colour, light(colour, 0.3)) + glow(48, 48, 34, 34, CREAM, 0.45)
    foot = solid("M30 74H66L74 87Q48 94 22 87Z", GOLD)
    return foot + inside + emblem + stroke(ball, edge(colour), 2) + glint("M19 34Q23 20 36 14", 4) + twinkle(77, 17, 10)


def sprites():
    gusts = "M24 40H54C68 40 66 23 56 25Q51 26 52 31M21 50H66C78 50 76 66 66 64M30 60H47C57 60 55 72 48 70"
    drop = shape("M48 18C54 32 66 40 66 52C66 75 30 75 30 52C30 40 42 32 48 18Z", "#1E2E6E", 2.5, WHITE)
    yield icon(1001, coin())
    yield icon(1002, heart())
    yield icon(1003, gem())
    yield icon(4001, orb("#3CB95E", stroke(gusts, "#1C6E3C", 8) + stroke(gusts, WHITE, 4.5)))
    yield icon(4002, orb("#3E8EF0", drop + glint("M38 52Q38 60 44 63")))
    yield icon(4003, orb("#D8262C", turned(silhouette(flame(), 1.6, "#FFF0A0"), 0, 0.62, 48, 43)))
    yield icon(4004, orb("#F062A6", flower(48, 45, 25, "#FFF0F4") + around(stroke("M0-9V-15", ROSE, 2), 5, 48, 45)))
