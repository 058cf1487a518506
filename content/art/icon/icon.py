"""The program's icon: a lantern with a steaming bowl on it, against the evening sky."""

from kit import *
from kit.garden import flower
from kit.iso import rod

SIZE = 256


def sprites():
    tile = rounded(8, 8, 240, 240, 52)
    ribs = stroke(oval(128, 120, 66, 72), shade(RED, 0.3), 3)
    bowl = rod("M140 112l32 -36M148 114l34 -28", GOLD, 4) + shape("M92 118a36 24 0 0 1 72 0Z", WHITE, 3, edge(RED))
    bowl += cel(
        "M82 116h92q-2 34 -28 42v8h-36v-8q-26 -8 -28 -42Z",
        PAPER,
        stroke("M82 130h92", BLUE, 7),
        (-6, -3),
        3.5,
        line=edge(RED),
    )
    bowl += stroke("M112 88q-7 -7 0 -13t0 -12M132 84q-7 -7 0 -13t0 -10", CREAM, 5)
    lantern = (
        stroke("M128 0V40M128 196v14", GOLD, 6)
        + shape("M118 212h20l6 40h-32Z", RED, 3)
        + shape(rounded(90, 34, 76, 172, 9), GOLD, 4)
    )
    lantern += cel(oval(128, 120, 92, 72), RED, glow(120, 112, 84, 66, "#FFB04A", 0.85) + ribs, (-9, -8), 5) + bowl
    scene = (
        gradient(tile, "#2C2E6A", "#8A4686")
        + glow(128, 124, 150, 140, "#FFC65A", 0.8)
        + lantern
        + flower(48, 202, 20)
        + flower(76, 222, 12)
    )
    yield Sprite("icon", SIZE, SIZE, clip(tile, scene) + stroke(tile, LACQUER, 5), density=1)
