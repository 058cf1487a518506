"""Colours, strokes and small things that many of the interface's pictures share."""

import math

from .palette import *
from .sprite import Sprite
from .svg import *

UI_DENSITY = 1.75
ICON_SIZE = 96

TIMBER = "#AE5C2C"
GREEN = "#58B23C"
LEAF = "#4FA33F"
ROSE = "#F8436F"
SKY = "#4FC3F7"
TEAL = "#2F8C86"
VIOLET = "#8F66CC"
ORANGE = "#F58A2E"
STRAW = "#E9C069"
BRONZE = "#C98B45"
IRON = "#565468"
STEEL = "#D9E3EC"
HAIR = "#3E2C38"


def picture(name, width, height, body, slices=None):
    return Sprite(name, width, height, body, density=UI_DENSITY, slices=slices)


def icon(name, body, density=2):
    """A square picture with the heavy outer line that lets it stand on paper, wood or lacquer."""
    # The unpainted square gives the line's filter room around thin drawings.
    room = tag("path", d=rounded(0, 0, ICON_SIZE, ICON_SIZE), fill="none")
    return Sprite(str(name), ICON_SIZE, ICON_SIZE, silhouette(room + body, 1.25), density=density)


def solid(d, colour, details=""):
    """A cel-shaded shape at the scale of an icon; gold keeps a warm shadow."""
    shadow = mix(colour, "#D9701A", 0.45) if colour in (GOLD, STRAW) else None
    return cel(d, colour, details, nudge=(-3, -3), width=1.8, shadow=shadow)


def rod(d, colour, width):
    """A round stick or cord along `d`."""
    shine = place(stroke(d, light(colour, 0.45), width * 0.28), -width * 0.14, -width * 0.14)
    return stroke(d, edge(colour), width + 3) + stroke(d, colour, width) + shine


def glint(d, width=3, opacity=0.8):
    return stroke(d, WHITE, width, opacity)


def dot(x, y, radius, colour):
    return fill(oval(x, y, radius), colour)


def bead(x, y, radius, colour):
    shine = fill(oval(x - radius * 0.3, y - radius * 0.35, radius * 0.3), WHITE, 0.75)
    return shape(oval(x, y, radius), colour, 1.4) + shine


def polar(x, y, radius, degrees):
    """The point at `radius` from (x, y), with 0 degrees straight up and angles clockwise."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def around(content, count, x=48, y=48, start=0):
    """`content`, drawn about the origin, repeated in a circle about (x, y)."""
    return "".join(place(content, x, y, angle=start + 360 * i / count) for i in range(count))


def turned(content, angle, scale=1, x=48, y=48):
    """An icon's drawing, turned and scaled about its middle and moved to (x, y)."""
    return place(place(content, -48, -48), x, y, scale, angle)


def both_sides(content, middle=48):
    return content + place(content, 2 * middle, 0, mirror=True)


def star_path(x, y, radius, inner=0.52, points=5):
    return polygon([polar(x, y, radius * (inner if i % 2 else 1), 180 * i / points) for i in range(2 * points)])


def twinkle(x, y, radius, colour=WHITE):
    return place(fill("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", colour), x, y, radius / 10)


def flower(x, y, radius, colour=BLOSSOM, heart_colour=GOLD):
    petal = oval(0, -radius * 0.55, radius * 0.45)
    petals = around(stroke(petal, edge(colour, 0.4), 2), 5, x, y) + around(fill(petal, colour), 5, x, y)
    return petals + dot(x, y, radius * 0.27, heart_colour)


def leaf(x, y, angle, scale=1, colour=LEAF):
    veins = stroke("M0 0V-24M0-9L-5-14M0-9L5-14M0-16L-4-20M0-16L4-20", light(colour, 0.5), 1.2)
    return place(solid("M0 0C-14-6-13-22 0-30C13-22 14-6 0 0Z", colour, veins), x, y, scale, angle)


def tassel(x, y, length=20, colour=RED):
    threads = stroke(f"M-2 7L-2.5 {length}M2 7L2.5 {length}", shade(colour, 0.45), 1)
    skirt = shape(f"M-3 3H3L6.5 {length}Q0 {length + 3}-6.5 {length}Z", colour, 1.4)
    return place(skirt + threads + bead(0, 2, 3.6, GOLD), x, y)


def cloud(x, y, scale=1, colour=CREAM):
    outline = "M-16 8C-26 8-26-4-16-4C-16-15-1-17 3-8C10-14 20-8 17 0C25 0 25 8 17 8Z"
    curl = stroke("M3-8C6-1-2 4-6 0C-8-3-4-5-2-3", edge(colour, 0.35), 1.5)
    return place(shape(outline, colour, 1.6, edge(colour, 0.45)) + curl, x, y, scale)


HEART = "M48 86C22 66 8 52 8 34C8 12 38 6 48 28C58 6 88 12 88 34C88 52 74 66 48 86Z"


def heart():
    return cel(HEART, ROSE, glint("M18 34Q19 23 29 21", 5) + dot(19, 43, 2.4, "#FFC2D1"), nudge=(-5, -5))


def coin():
    marks = around(fill(rounded(-5, -25, 10, 4.5, 2), "#D8901C"), 4, 48, 46)
    face = gradient(oval(48, 46, 39), "#FFE680", "#F7B52C") + stroke(oval(48, 46, 31), "#DE9420", 2.6)
    hole = shape(rounded(37, 35, 22, 22, 3), "#9A5616", 3.4, "#FFF0A6") + fill("M39 37h18v5H44v13h-5z", "#6B3512")
    rim = shape(oval(48, 50, 39), "#CC7E18") + face + stroke(oval(48, 46, 39), edge(GOLD), 1.6)
    return rim + marks + hole + glint("M16 36Q21 20 35 14", 3.5) + twinkle(74, 19, 11)


def gem():
    facets = {
        "M26 16L6 39H31Z": "#8FE0FF",
        "M26 16H48L31 39Z": "#D8F6FF",
        "M48 16L65 39H31Z": "#A5E8FF",
        "M48 16H70L65 39Z": "#62CCFA",
        "M70 16L90 39H65Z": "#35A9EC",
        "M6 39H31L48 87Z": "#35B2F2",
        "M31 39H65L48 87Z": "#66D2FC",
        "M65 39H90L48 87Z": "#1C80D0",
    }
    body = "".join(shape(d, colour, 0.8, "#C9F1FF") for d, colour in facets.items())
    return body + stroke("M26 16H70L90 39L48 87L6 39Z", "#174E8C", 2) + twinkle(24, 22, 13)


def flame():
    outer = "M48 88C22 88 13 66 21 48C24 54 28 56 31 56C26 36 38 18 52 8C50 26 66 30 68 48C72 46 74 42 75 37C89 60 78 88 48 88Z"
    middle = "M48 86C30 86 27 72 31 63C35 67 38 66 39 64C37 52 43 42 50 36C51 50 66 54 67 68C67 80 59 86 48 86Z"
    core = "M48 85C36 84 38 72 49 61C52 69 62 83 48 85Z"
    return solid(outer, "#F04E2C") + fill(middle, "#FFA62E") + fill(core, "#FFF0A0")


def lantern(colour=RED):
    ribs = stroke(oval(48, 43, 24, 27) + oval(48, 43, 10, 27), mix(colour, GOLD, 0.65), 1.6)
    body = solid(oval(48, 43, 35, 27), colour, glow(44, 41, 28, 24, "#FFE98A", 0.8) + ribs)
    caps = solid(rounded(34, 11, 28, 9, 3), GOLD) + solid(rounded(35, 66, 26, 8, 3), GOLD)
    return rod("M48 4V12", GOLD, 2) + tassel(48, 74, 16, colour) + body + caps


def wok(colour=IRON, rim=IRON, details=""):
    handle = rod("M20 52L7 41", RED, 7)
    bowl = solid("M14 54C16 92 88 92 90 54Z", colour, details)
    mouth = shape(oval(52, 54, 38, 12), light(rim, 0.25)) + fill(oval(52, 55, 33, 8.5), mix(colour, "#241A26", 0.6))
    return handle + bowl + mouth


def cleaver():
    edge_band = fill("M18 0H30V60H18Z", WHITE) + glint("M38 46L54 30M38 36L46 28", 2.5)
    blade = solid("M24 8H60Q64 8 64 12V58H26Q20 34 24 8Z", STEEL, edge_band) + shape(oval(55, 17, 3), IRON, 1)
    handle = solid(rounded(51, 60, 14, 30, 6), DARK_WOOD, dot(58, 72, 1.7, GOLD) + dot(58, 81, 1.7, GOLD))
    return handle + blade + solid(rounded(50, 56, 16, 7, 2), GOLD)


def bound_book(colour, cover):
    """A thread-bound book with `cover` drawn on its front."""
    pages = shape(rounded(22, 14, 58, 74, 4), PAPER) + stroke("M77 20V84H28", "#D8BE92", 1.2)
    thread = stroke("M26 9V81M16 20H26M16 36H26M16 54H26M16 70H26", CREAM, 1.8)
    return pages + solid(rounded(16, 8, 58, 74, 4), colour, thread + cover)


def sack(colour, mark):
    contents = solid("M24 30C28 8 68 8 72 30Z", WHITE, stroke("M40 22l3-1M51 19l3 2M57 25l3-1", STONE, 1.5))
    body = solid("M24 34C8 62 12 88 30 88H66C84 88 88 62 72 34Z", colour, mark)
    return contents + body + solid(rounded(18, 27, 60, 13, 6.5), light(colour))


def tiled_roof(y, half_width, height, colour=ROOF):
    """A roof seen from the front, with lifted corners; `y` is its eave."""
    left, right, top, ridge = 48 - half_width, 48 + half_width, y - height, half_width * 0.45
    outline = (
        f"M{left} {y - 9}Q{48 - ridge - 5} {y - 6} {48 - ridge} {top}H{48 + ridge}"
        f"Q{48 + ridge + 5} {y - 6} {right} {y - 9}Q{right - 2} {y} {right - 12} {y}H{left + 12}Q{left + 2} {y} {left} {y - 9}Z"
    )
    ribs = "".join(f"M{48 + i * ridge / 2.5} {top}L{48 + i * half_width / 4} {y}" for i in range(-3, 4))
    return solid(outline, colour, stroke(ribs, light(colour, 0.35), 1.8)) + rod(
        f"M{48 - ridge} {top}H{48 + ridge}", colour, 3
    )


def face(hair=""):
    """A small smiling head that fills the lower part of an icon."""
    ears = both_sides(shape(oval(18, 64, 6), SKIN, 1.6))
    eye = fill(oval(36, 63, 3.6, 4.6), INK) + dot(35, 61.3, 1.4, WHITE) + fill(oval(28, 72, 5.5, 3.4), ROSE, 0.35)
    smile = shape("M42 73Q48 84 54 73Z", "#D8504E", 1.4, INK)
    head = cel(
        "M19 58C19 28 77 28 77 58C79 96 17 96 19 58Z", SKIN, both_sides(eye) + smile + hair, (-2, -2), 1.8, "#F5BE9A"
    )
    return ears + head


def chef_hat():
    crown = "M24 44L22 32C4 28 12 6 30 12C36 1 60 1 66 12C84 6 92 28 74 32L72 44Z"
    pleats = stroke("M36 40L34 22M48 39V19M60 40L62 22", "#CFC6D6", 1.6)
    band = solid("M21 39Q48 31 75 39V50Q48 42 21 50Z", WHITE, stroke("M20 45Q48 37 76 45", RED, 2.6))
    return solid(crown, WHITE, pleats) + band


def note():
    stems = "M36 68V22L78 12V60H71V28L43 35V68Z"
    return (
        solid(stems, GOLD)
        + solid(oval(29, 71, 14, 11), GOLD)
        + solid(oval(64, 62, 14, 11), GOLD)
        + glint("M21 69q2-4 7-4M56 60q2-4 7-4", 2.5)
    )
