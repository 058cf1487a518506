"""The wall segments. Each is drawn flat, 64 wide with its foot on y = 0, and cut off upright at
both ends, so that any two line up and the two wall lines meet in a mitre. The second line is the
first one mirrored, so the lettering keeps to characters that read the same both ways."""

from kit import *
from kit.garden import flower, foliage
from kit.iso import ball, on_right, rod, world_sprite
from kit.joinery import AMBER, PLASTER, lantern, lattice, writing

DADO, BEAM, EAVE, RIDGE = -50, -168, -180, -218
RIB_SPACING = 64 / 5


def band(top, bottom, colour):
    return fill(rounded(-4, top, 72, bottom - top), colour) + stroke(
        f"M-4 {top}h72M-4 {bottom}h72", edge(colour, 0.5), 1.4
    )


def coping():
    body = band(RIDGE, EAVE, shade(ROOF, 0.32))
    body += stroke("".join(f"M-4 {y}h72" for y in (-190, -199, -208)), edge(ROOF), 1.1, 0.6)
    for x in (RIB_SPACING * (i + 0.5) for i in range(-1, 8)):
        rib = f"M{x - 17} {RIDGE}q5 22 17 {EAVE - RIDGE}"
        body += stroke(rib, edge(ROOF, 0.5), 8.5) + stroke(rib, ROOF, 6) + place(stroke(rib, light(ROOF), 1.6), -1.2)
        body += shape(oval(x, EAVE + 1, 4), light(ROOF, 0.35), 1.3, edge(ROOF))
    return body + band(RIDGE - 7, RIDGE + 2, light(ROOF, 0.2)) + stroke(f"M-4 {RIDGE - 4}h72", light(ROOF, 0.5), 1.5)


def segment(decoration, plaster=PLASTER, wood="#B06C3A", trim=None):
    body = fill(rounded(-4, BEAM, 72, -BEAM), plaster)
    body += "".join(fill(rounded(-4, BEAM, 72, depth), AMBER, 0.09) for depth in (9, 17, 26))
    body += band(DADO, 0, wood) + band(DADO - 5, DADO + 1, light(wood, 0.2)) + band(-6, 0, shade(wood, 0.3))
    body += shape(rounded(7, -41, 50, 28, 2), shade(wood, 0.14), 1.4, trim or edge(wood, 0.4)) + stroke(
        "M9 -13.5h47v-25", trim or light(wood), 1.1
    )
    body += decoration + band(EAVE, BEAM + 3, "#C8402F") + stroke(f"M-4 {BEAM - 1}h72", GOLD, 1.6) + coping()
    floor_shadow = fill(rounded(0, 0, 64, 7), PLUM, 0.12)
    return on_right(floor_shadow + clip(rounded(-0.6, -240, 65.2, 242), body), 0, 0)


def plain():
    frieze = stroke("".join(f"M{x} -152h12v-7h-8v3.5h4" for x in range(-14, 70, 16)), "#DDB57C", 1.4)
    panel = shape("M16 -141H48q0 6 6 6V-71q-6 0 -6 6H16q0 -6 -6 -6V-135q6 0 6 -6Z", "#FFF8E6", 1.4, "#E2C08C")
    sprig = stroke("M22 -74q2 -16 12 -26t4 -28M29 -94q-8 -6 -7 -18M33 -99q8 0 11 -6", "#CDA47C", 1.7)
    sprig += "".join(flower(x, y, 4.6, "#F9C4C4") for x, y in ((38, -127), (22, -113), (44, -105), (27, -87)))
    return segment(frieze + panel + sprig)


def window():
    return segment(lattice(10, -144, 44, 70) + shape(rounded(7, -74, 50, 6, 2), WOOD, 1.5))


def menu_boards():
    body = rod("M9 -150H55", DARK_WOOD, 2.5)
    for x, words, board, ink in ((10, "豆米果", "#F0CE92", INK), (33, "羊肉菜", RED, PAPER)):
        body += stroke(f"M{x + 10.5} -150v8", INK, 1.4) + shape(rounded(x, -143, 21, 68, 3), board, 1.6)
        body += "".join(writing(word, x + 10.5, -129 + 20 * i, 17, ink) for i, word in enumerate(words))
    return segment(body)


def landscape(x, y):
    """Hills under a red sun, about 60 pixels across."""
    hills = fill("M-34 22Q-18 -26 -8 -12T12 -2T36 22Z", "#A5CDBE") + fill(
        "M-36 44V24Q-24 4 -12 20Q4 -8 16 14T36 26V44Z", "#5E9C8C"
    )
    return place(fill(oval(8, -24, 5.5), RED) + hills + stroke("M-14 -28l3 2l3 -2", INK, 1), x, y)


def scroll():
    picture = rounded(18, -138, 28, 62)
    body = stroke("M20 -149L32 -159L44 -149", DARK_WOOD, 1.3) + shape(rounded(13, -148, 38, 82), "#A9CDBB", 1.5)
    return segment(
        body + fill(picture, CREAM) + clip(picture, landscape(32, -104)) + rod("M11 -148H53M10 -66H54", DARK_WOOD, 3)
    )


def red_lantern():
    behind = glow(32, -112, 31, 52, "#FFC65A", 0.6) + stroke("M32 -168v30", DARK_WOOD, 2)
    return segment(behind) + lantern(32, -134, 21, "吉", halo=False)


def moon_window():
    opening = oval(32, -108, 24, 30)
    view = gradient(opening, "#A8DCE6", "#F0F6DC") + landscape(32, -106) + stroke("M8 -118q12 -2 20 -14", DARK_WOOD, 2)
    view += (
        flower(16, -121, 4.5)
        + flower(26, -129, 4)
        + stroke("M42 -140v18h16M6 -94h16v18M49 -122v12h9M15 -94v-10H6", WOOD, 2)
    )
    return segment(clip(opening, view) + rod(opening, DARK_WOOD, 4), wood=DARK_WOOD)


def mural():
    panel = rounded(8, -154, 48, 92, 4)
    crane = (
        stroke("M31 -94l-1 22M35 -94l3 22", INK, 1.3)
        + shape("M22 -104q12 -8 22 2l6 14q-22 0 -28 -16Z", WHITE, 1.2)
        + fill("M43 -102l8 15l-12 -3Z", INK)
    )
    crane += (
        stroke("M25 -104q-6 -8 1 -14t-2 -9", edge(WHITE), 4.6)
        + stroke("M25 -104q-6 -8 1 -14t-2 -9", WHITE, 2.6)
        + fill(oval(24, -128.5, 2.2), RED)
        + stroke("M22 -126l-8 2", INK, 1.4)
    )
    picture = (
        gradient(panel, "#FFE590", "#E9A92E")
        + fill(oval(42, -134, 8), RED)
        + foliage(14, -148, 14, 6, JADE)
        + foliage(14, -64, 16, 7, JADE)
        + crane
    )
    return segment(clip(panel, picture) + rod(panel, GOLD, 3) + ball(32, -27, 5, GOLD), "#B8382C", "#5E2A24", GOLD)


def sprites():
    for number, draw in enumerate((plain, window, menu_boards, scroll, red_lantern, moon_window, mural), 16001):
        yield world_sprite(number, draw(), 2, 262, 66, density=2)
