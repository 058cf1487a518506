"""The moods that people show above their heads."""

from kit import *
from kit.motifs import *

YELLOW = "#FFD440"
MOUTH = "#7A2424"


def mood(features, colour=YELLOW):
    return cel(
        oval(48, 50, 39), colour, glint("M20 36Q25 22 38 18", 3.5, 0.6) + features, shadow=mix(colour, "#D9501A", 0.3)
    )


def laugh():
    outline = "M31 59Q48 63 65 59C64 84 32 84 31 59Z"
    return fill(outline, MOUTH) + clip(outline, fill(oval(48, 78, 11, 8), "#FF8A8A")) + stroke(outline, INK, 2)


def no_sign():
    return stroke(oval(72, 70, 17) + "M60 58L84 82", WHITE, 10) + stroke(
        oval(72, 70, 17) + "M60 58L84 82", "#E82E28", 6
    )


def sprites():
    blush = both_sides(fill(oval(23, 58, 7, 4.5), ROSE, 0.4))
    glad_eyes = both_sides(stroke("M26 47Q33 36 40 47", INK, 4))
    tongue = shape("M50 69Q50 81 58 79Q66 76 62 65Z", "#FF7A86", 2)
    yield icon("eHappy1", mood(blush + glad_eyes + tongue + stroke("M32 61Q48 77 66 61", INK, 3.5)))
    yield icon("eHappy2", mood(blush + glad_eyes + laugh()) + both_sides(twinkle(12, 17, 10, "#FFF0A0")))
    yield icon("eHappy3", mood(laugh()) + both_sides(turned(heart(), -12, 0.36, 30, 42)))

    glare = both_sides(dot(35, 52, 4.5, INK) + stroke("M24 38L42 47", INK, 4.5)) + stroke("M35 74Q48 61 61 74", INK, 4)
    vein = around(stroke("M3-11Q3-3 11-3", WHITE, 7) + stroke("M3-11Q3-3 11-3", "#D81E28", 3.5), 4, 76, 20)
    yield icon("eAngry1", mood(glare, "#FA6E4A") + vein)

    longing = both_sides(
        fill(oval(34, 44, 6, 7), INK) + dot(32, 41.5, 2.4, WHITE) + stroke("M25 34Q33 33 39 28", INK, 3)
    )
    drool = shape("M58 60Q65 72 61 75Q55 76 55 62Z", SKY, 1.4) + stroke("M34 61q4-5 9-1t9 0t9 1", INK, 3.2)
    bowl = solid("M8 70C10 96 48 96 50 70Z", WHITE, stroke("M8 79Q29 87 50 79", BLUE, 3)) + shape(
        oval(29, 70, 21, 5), "#CFC6D6", 1.6
    )
    yield icon("eHungry", mood(longing + drool) + bowl + rod("M76 90L84 54M83 91L90 58", DARK_WOOD, 2.6))

    legs = rod("M24 36L17 76M60 36L67 76M21 60H63", DARK_WOOD, 6)
    seat = solid("M10 24V32C14 48 70 48 74 32V24Z", DARK_WOOD) + solid(oval(42, 24, 32, 13), WOOD)
    yield icon("eNoSeat", legs + seat + no_sign())
    yield icon(
        "eNoShiCai",
        leaf(52, 30, 35, 0.9)
        + turned(sack(STRAW, shape("M48 48l13 14-13 14-13-14z", RED)), 0, 0.92, 41, 46)
        + no_sign(),
    )
