"""Everything that is pressed, in each of its states."""

from kit import *
from kit.motifs import *

from .frames import NIGHT, RIM, inset, plate
from .symbols import CROSS, MINUS, PLUS, TICK, bold_mark

LIP = 6
SINK = 4
GREY = "#A39C94"
COLOURS = {"Red": "#E04634", "Yellow": "#FBBE2E", "Green": GREEN, "Blue": BLUE, "Wood": TIMBER, "Grey": GREY}


def key(width, height, radius, colour, pressed, label=""):
    """A glossy face above a darker lip, onto which it sinks when pressed."""
    drop = SINK if pressed else 0
    lip = mix(colour, "#8A3C0C", 0.55) if colour == COLOURS["Yellow"] else edge(colour, 0.45)
    colour = mix(colour, lip, 0.22) if pressed else colour
    outline = rounded(2, 2 + drop, width - 4, height - 4 - drop, radius)
    top = rounded(2, 2, width - 4, height - 4 - LIP, radius)
    if radius * 2 >= width - 4:
        gloss = fill(oval(width / 2, height * 0.27, width * 0.3, height * 0.17), WHITE, 0.25)
    else:
        gloss = fill(rounded(7, 6, width - 14, min(16, height * 0.3), radius - 5), WHITE, 0.24) + glint(
            "M10 16Q11 10.5 17 9.5", 2.2
        )
    front = gradient(top, light(colour, 0.22), colour) + gloss + label
    return fill(outline, lip) + place(front, 0, drop) + stroke(outline, INK, 2.5)


def states(name, width, height, radius, colour, label="", slices=None):
    yield picture(name, width, height, key(width, height, radius, colour, False, label), slices)
    yield picture(name + "Down", width, height, key(width, height, radius, colour, True, label), slices)


def medallion(size, top, bottom):
    """A disc in a gold ring."""
    middle = size / 2
    ring = plate(oval(middle, middle, middle - 2), "#FFE583", "#E39A22", INK, 2.8)
    return ring + plate(oval(middle, middle, middle - 8), top, bottom, "#9A5616", 1.6)


def tabs():
    outline = "M2 62V18Q2 2 18 2H78Q94 2 94 18V62Z"
    on = plate(outline, "#F4634A", "#CF3428") + stroke("M7 58V19Q7 7 19 7H77Q89 7 89 19V58", GOLD, 1.8)
    off = plate("M2 62V24Q2 8 18 8H78Q94 8 94 24V62Z", "#94542F", "#693620") + stroke(
        "M8 22Q9 13 19 13H77Q87 13 88 22", "#BD7C4A", 1.6
    )
    yield picture("tabOn", 96, 64, on, (24, 26, 24, 8))
    yield picture("tabOff", 96, 64, off, (24, 26, 24, 8))


def switches():
    def toggle(top, bottom, knob_x):
        knob = plate(oval(knob_x, 28, 22), CREAM, "#EDCB8E") + stroke(oval(knob_x, 28, 14), "#DDB77E", 1.6)
        return plate(inset(104, 56, 4, 24), top, bottom) + knob

    yield picture("toggleOn", 104, 56, toggle("#3D9430", "#74CC4C", 77) + stroke("M21 29l7 7 13-15", WHITE, 5))
    yield picture(
        "toggleOff", 104, 56, toggle("#5E5250", "#8C817A", 27) + stroke("M66 21l14 14M80 21L66 35", "#D8D0C6", 4.5)
    )
    box = plate(inset(56, 56, 5, 11), NIGHT, "#4E2724", INK, 5) + stroke(inset(56, 56, 5, 11), GOLD, 2.4)
    yield picture("checkOff", 56, 56, box)
    yield picture("checkOn", 56, 56, box + turned(bold_mark(TICK, "#7BE04E"), 0, 0.55, 29, 26))


def sprites():
    for name, colour in COLOURS.items():
        yield from states("btn" + name, 96, 64, 18, colour, slices=(24, 24, 24, 24))
    yield picture("btnDisabled", 96, 64, key(96, 64, 18, GREY, False), (24, 24, 24, 24))
    for name in ("Red", "Green", "Wood"):
        yield from states("btnRound" + name, 72, 76, 34, COLOURS[name])
    for name, mark, colour in (("btnPlus", PLUS, GREEN), ("btnMinus", MINUS, COLOURS["Red"])):
        yield from states(name, 64, 64, 18, colour, turned(bold_mark(mark), 0, 0.5, 32, 30))
    for name, colour in (("labelRed", COLOURS["Red"]), ("labelGrey", GREY)):
        yield picture(name, 80, 36, key(80, 36, 14, colour, False), (20, 17, 20, 17))
    cross = turned(bold_mark(CROSS), 0, 0.42, 30, 30)
    yield picture("btnClose", 60, 60, medallion(60, "#F4634A", "#CF3428") + cross)
    yield picture("btnCloseDown", 60, 60, place(medallion(60, "#B92E28", "#CF3428") + cross, 2.4, 2.4, 0.92))
    yield picture("featurePlate", 96, 96, medallion(96, CREAM, "#F8DFA8"))
    yield picture("featurePlateDown", 96, 96, medallion(96, "#E8C688", "#F3D79E"))
    yield picture(
        "featurePlateLit", 96, 96, medallion(96, "#FFE066", ORANGE) + around(fill("M0 0L-6-39H6Z", WHITE, 0.3), 10)
    )
    yield picture("featurePlateDark", 96, 96, medallion(96, NIGHT, mix(NIGHT, RIM, 0.4)))
    yield from tabs()
    yield from switches()
