"""Windows, rows, bars and bubbles: everything that lies behind words and stretches to fit them."""

from kit import *
from kit.motifs import *

NIGHT = "#1E0D10"
RIM = "#9A5F38"
BAR_FILLS = {"Green": "#62CC3E", "Yellow": GOLD, "Red": "#F0503C", "Blue": "#4FAEF0", "Pink": "#F8739A"}
PORTRAITS = {"Orange": "#F9C58E", "Mint": "#A9E0C8", "Yellow": "#FBE291", "Pink": "#FAC3CE", "Blue": "#B2D6F5"}


def inset(width, height, margin, radius):
    return rounded(margin, margin, width - 2 * margin, height - 2 * margin, radius)


def plate(d, top, bottom, line=INK, width=2.5):
    return gradient(d, top, bottom) + stroke(d, line, width)


def stretchy(name, width, height, border, body):
    return picture(name, width, height, body, (border,) * 4)


def grain(width, rows):
    """Long faint wood grain, which looks right however far it is stretched."""
    lines = ""
    for i, y in enumerate(rows):
        start, length = width * ((i * 0.37) % 0.6), width * (0.25 + (i * 0.13) % 0.2)
        lines += f"M{start:.1f} {y}q{length / 4:.1f}-2 {length / 2:.1f} 0t{length / 2:.1f} 0"
    return stroke(lines, "#6E3418", 1.1, 0.4)


def gold_fitting():
    outline = "M2 12Q2 2 12 2H37Q43 2 42 8Q41 14 33 14Q33 23 25 24Q24 33 14 33Q14 41 8 42Q2 43 2 37Z"
    return plate(outline, "#FFE583", "#EDA726", INK, 2.2) + glint("M6 20V12Q6 6 12 6H24", 1.8) + bead(15, 15, 4.4, RED)


def window_frame(size=256):
    wood = plate(inset(size, size, 4, 14), "#BE6A33", "#A0522A", INK, 3) + stroke(
        inset(size, size, 7, 11), "#E09A58", 1.5
    )
    lines = grain(size - 90, (11, 14, 12.5))
    for side in range(4):
        wood += place(place(lines, 45 - size / 2, -size / 2), size / 2, size / 2, angle=90 * side)
    paper = plate(inset(size, size, 19, 6), "#FFF8E2", "#F7E0B2", "#6E3418", 2) + stroke(
        inset(size, size, 26, 4), "#DDB77E", 1.2
    )
    fittings = around(place(gold_fitting(), -size / 2, -size / 2), 4, size / 2, size / 2)
    return stretchy("windowFrame", size, size, 46, wood + paper + fittings)


def title_ribbon():
    tail = shape("M4 24H70V72H3L20 49Z", "#B92E28", 2.5, INK) + stroke("M16 31H44M16 65H44", GOLD, 1.6)
    tail += shape("M44 62L70 58V72Z", "#6E1A1C", 2, INK)
    band = plate("M44 8Q200-3 356 8V62Q200 52 44 62Z", "#F4634A", "#D23529")
    piping = stroke("M50 14Q200 3 350 14M50 55Q200 45.5 350 55", GOLD, 1.8)
    return picture("titleRibbon", 400, 76, both_sides(tail, 200) + band + piping, (76, 0, 76, 0))


def lacquer():
    def row(line):
        return plate(inset(96, 96, 2, 16), "#4E2724", "#351A1C", NIGHT, 3) + stroke(inset(96, 96, 6, 12), line, 1.5)

    yield stretchy("row", 96, 96, 22, row(RIM))
    yield stretchy("rowSelected", 96, 96, 22, row(GOLD) + stroke(inset(96, 96, 5.5, 12), GOLD, 3))
    yield stretchy("cell", 48, 48, 14, shape(inset(48, 48, 1, 11), NIGHT, 1.5, "#5E3730"))
    yield stretchy("darkPanel", 64, 64, 18, plate(inset(64, 64, 2, 14), "#2A1316", "#3D1E1F", NIGHT))
    yield picture("pill", 80, 40, plate(inset(80, 40, 1.5, 19), "#261114", "#3D1E1F", NIGHT, 2), (20, 19, 20, 19))
    yield picture(
        "pillGold", 80, 40, plate(inset(80, 40, 1.5, 19), "#261114", "#3D1E1F", "#E0A04A", 2), (20, 19, 20, 19)
    )
    for name, colour in {"Teal": TEAL, "Red": RED, "Gold": "#D98A1E"}.items():
        yield picture(
            "tag" + name,
            64,
            30,
            plate(inset(64, 30, 1.5, 14), light(colour, 0.12), colour, edge(colour, 0.75), 2),
            (15, 14, 15, 14),
        )
    toast = fill(inset(96, 56, 2, 20), NIGHT, 0.92) + stroke(inset(96, 56, 2, 20), GOLD, 2)
    yield stretchy("toastBack", 96, 56, 24, toast)
    yield stretchy(
        "warningStrip",
        96,
        64,
        20,
        plate(inset(96, 64, 2, 14), "#8E1F22", "#5E151C") + stroke(inset(96, 64, 6, 10), GOLD, 1.5),
    )


def paper():
    yield stretchy("paperInset", 64, 64, 16, plate(inset(64, 64, 1.5, 12), "#EED39F", "#F5E0B4", "#CFA368", 2))
    yield stretchy("paperCard", 64, 64, 18, plate(inset(64, 64, 2, 13), CREAM, "#FCEBC6", "#A8703E", 2.5))
    knot = shape("M160 2l6 6-6 6-6-6z", GOLD, 1.4, RIM) + both_sides(
        stroke("M4 8H140", "#CFA368", 1.6) + dot(146, 8, 2, RIM), 160
    )
    yield picture("divider", 320, 16, knot)
    yield stretchy("white", 8, 8, 3, fill(rounded(0, 0, 8, 8), WHITE))


def portrait(name, colour, width=116, height=128):
    outline = inset(width, height, 3, 13)
    rays = around(fill("M0 0L-13-110H13Z", WHITE, 0.28), 12, width / 2, height * 0.55)
    inside = fill(outline, colour) + clip(outline, rays + glow(width / 2, height * 0.55, 52, 52, CREAM, 0.8))
    return stretchy(name, width, height, 18, stroke(outline, INK, 5.5) + inside + stroke(outline, GOLD, 3))


def wooden_bars():
    def board(height):
        return gradient(rounded(0, 0, 640, height), "#BB6731", "#9C4E26") + grain(640, range(10, height - 8, 9))

    def moulding(y):
        return (
            fill(rounded(0, y, 640, 12), INK)
            + fill(rounded(0, y + 2, 640, 3), "#D98E4C")
            + fill(rounded(0, y + 6.5, 640, 3), GOLD)
        )

    yield picture("topBar", 640, 76, board(64) + fill(rounded(0, 70, 640, 5), PLUM, 0.25) + moulding(59), (0, 4, 0, 20))
    lip = (
        fill(rounded(0, 0, 640, 3), INK)
        + fill(rounded(0, 3, 640, 2.5), GOLD)
        + fill(rounded(0, 5.5, 640, 1.5), "#6E3418")
    )
    yield picture("bottomBar", 640, 84, board(84) + lip, (0, 10, 0, 4))
    hanging = rounded(3, -20, 158, 114, 16)
    body = (
        place(fill(hanging, PLUM, 0.25), 0, 4)
        + plate(hanging, "#B8642F", "#94491F", INK, 3)
        + stroke(rounded(7.5, -20, 149, 109.5, 12), GOLD, 1.8)
    )
    yield picture("dayPlate", 164, 100, body, (22, 4, 22, 26))
    panel = (
        plate(inset(128, 128, 2, 16), "#BB6731", "#9C4E26", INK, 3)
        + grain(110, range(24, 108, 14))
        + stroke(inset(128, 128, 7, 11), GOLD, 1.8)
    )
    yield stretchy("woodPanel", 128, 128, 22, panel)


def progress_bars():
    yield picture("barBack", 64, 28, plate(inset(64, 28, 1.5, 13), NIGHT, "#3D1E1F", RIM, 2), (14, 13, 14, 13))
    yield picture(
        "barBorder",
        64,
        28,
        stroke(inset(64, 28, 2, 12), INK, 4) + stroke(inset(64, 28, 2, 12), GOLD, 2),
        (14, 13, 14, 13),
    )
    yield picture("thinBarBack", 32, 16, shape(inset(32, 16, 1, 7), NIGHT, 2, CREAM), (8, 7, 8, 7))
    for name, colour in BAR_FILLS.items():
        ramp = (light(colour, 0.35), colour, shade(colour, 0.18))
        body = gradient(rounded(0, 0, 48, 20, 10), *ramp) + glint("M9 5H39", 2.5, 0.5)
        yield picture("barFill" + name, 48, 20, body, (10, 9, 10, 9))
        yield picture("thinBarFill" + name, 24, 10, gradient(rounded(0, 0, 24, 10, 5), *ramp), (5, 4, 5, 4))


def bubbles():
    yield stretchy("speechBubble", 96, 56, 24, shape(inset(96, 56, 2, 22), CREAM, 2.5, INK))
    tail = "M3 4Q9 10 10 19Q20 13 25 4"
    # Laid 5 px over the bubble's lower edge, the tail's open top hides the outline there.
    yield picture("speechTail", 28, 22, fill("M3 0V4Q9 10 10 19Q20 13 25 4V0Z", CREAM) + stroke(tail, INK, 2.5))
    balloon = "M28 67.5A34 34 0 1 1 44 69.5L33 81Z"
    yield picture("emojiBubble", 76, 84, cel(balloon, WHITE, nudge=(-2, -3), width=2.5, shadow="#F0E2D2", line=INK))
    mark = shape("M35 19Q42 14 49 19L46 45H38Z", RED, 2) + shape(oval(42, 56, 5.5), RED, 2)
    callout = "M32 72A35 35 0 1 1 52 72L42 88Z"
    body = plate(callout, "#FFEC92", "#F5AE26", INK, 3) + dot(42, 38.5, 28, CREAM) + mark + twinkle(70, 12, 10)
    yield picture("missionBubble", 84, 92, body)
    square = inset(96, 96, 8, 16)
    corners = around(rod("M-40-18V-24Q-40-40-24-40H-18", GOLD, 7), 4)
    yield stretchy(
        "guideSquare",
        96,
        96,
        36,
        stroke(square, GOLD, 14, 0.25) + stroke(square, INK, 6, 0.6) + stroke(square, CREAM, 3.5) + corners,
    )


def log_fade():
    stops = "".join(
        tag("stop", offset=at, stop_color=NIGHT, stop_opacity=alpha) for at, alpha in ((0, 0.72), (0.65, 0.55), (1, 0))
    )
    return picture(
        "logFade",
        128,
        16,
        tag("linearGradient", stops, id="logFade") + fill(rounded(0, 0, 128, 16), "url(#logFade)"),
        (2, 2, 0, 2),
    )


def sprites():
    yield window_frame()
    yield title_ribbon()
    yield from lacquer()
    yield from paper()
    yield from (portrait("portrait" + name, colour) for name, colour in PORTRAITS.items())
    slot = inset(96, 96, 3, 14)
    yield stretchy("itemSlot", 96, 96, 20, stroke(slot, INK, 5.5) + plate(slot, "#FFF6DC", "#F3D79E", GOLD, 3))
    yield from wooden_bars()
    yield from progress_bars()
    yield from bubbles()
    yield log_fade()
