"""Marks that stand in for words on buttons, and the small signs that are laid over other things."""

from kit import *
from kit.motifs import *

TICK = "M20 50L40 70L77 27"
CROSS = "M25 25L71 71M71 25L25 71"
PLUS = "M48 20V76M20 48H76"
MINUS = "M20 48H76"
CHEVRON = "M60 18L30 48L60 78"
ARROW = "M10 37H48V17L86 48L48 79V59H10Z"


def bold_mark(d, colour=WHITE):
    return stroke(d, INK, 24) + stroke(d, colour, 15)


def solid_mark(d, colour=WHITE):
    return stroke(d, INK, 14) + shape(d, colour, 5, colour)


def lock():
    keyhole = dot(48, 59, 6, INK) + fill("M45 60h6l2 15H43z", INK)
    return rod("M31 46V30C31 6 65 6 65 30V46", STEEL, 8) + solid(
        rounded(17, 41, 62, 47, 11), GOLD, keyhole + glint("M25 60V53Q25 49 30 49")
    )


def pointing_hand():
    """The fingertip is at (38, 6)."""
    outline = "M30 52V14C30 3 45 3 45 14V36C49 31 57 33 58 39C63 35 70 38 70 44C76 41 82 45 82 52C82 66 78 72 73 78H37C30 70 20 62 14 53C10 45 20 40 30 52Z"
    fingers = stroke("M45 36V48M58 39V50M70 44V53", "#B9A4B0", 2)
    return solid(outline, WHITE, fingers) + solid(rounded(33, 76, 44, 14, 5), RED, stroke("M33 82H77", GOLD, 2.4))


def moon():
    crescent = "M104 24A74 74 0 1 0 170 122A60 60 0 0 1 104 24Z"
    asleep = stroke("M44 106q9 9 19 2M68 136q10 7 20-1", "#9A5616", 3) + fill(oval(50, 125, 9, 6), ROSE, 0.3)
    body = cel(
        crescent,
        "#FFE98F",
        asleep + dot(52, 70, 6, "#F7D468") + dot(118, 153, 5, "#F7D468"),
        (-5, -5),
        2.5,
        "#F5C44E",
        "#C98A2A",
    )
    return glow(96, 100, 96, 96, "#FFE98F", 0.35) + body + cloud(142, 160, 1.7, "#DAD6F5")


def night_stars():
    stars = ""
    for i in range(34):
        x, y = 12 + (i * 149 + i * i * 13) % 376, 12 + (i * 83 + i * i * 7) % 216
        stars += twinkle(x, y, 5 + i % 5, "#FFF0B0") if i % 3 == 0 else dot(x, y, 1 + i % 3 * 0.4, "#DAD6F5")
    return stars


def sprites():
    marks = {
        "markTick": bold_mark(TICK),
        "markCross": bold_mark(CROSS),
        "markPlus": bold_mark(PLUS),
        "markMinus": bold_mark(MINUS),
        "markLeft": bold_mark(CHEVRON),
        "markRight": turned(bold_mark(CHEVRON), 180),
        "markPlay": solid_mark("M30 19L78 48L30 77Z"),
        "markPause": bold_mark("M32 24V72M64 24V72"),
        "markBack": solid_mark("M12 40L40 16V31C88 27 92 76 58 82C72 68 66 48 40 50V64Z"),
        "markTickGreen": bold_mark(TICK, "#7BE04E"),
        "markEquals": bold_mark("M22 33H74M22 63H74", GOLD),
        "arrowRight": solid_mark(ARROW, GOLD),
        "arrowDown": turned(solid_mark(ARROW, GOLD), 90),
    }
    for name, body in marks.items():
        yield picture(name, 64, 64, place(body, scale=64 / ICON_SIZE))
    yield icon("lock", lock())
    yield icon("pointingHand", pointing_hand())
    yield icon("star", solid(star_path(48, 51, 43), GOLD, glint("M42 34L47 23")))
    alert = stroke("M18 10V19", WHITE, 4.5) + dot(18, 26, 2.5, WHITE)
    yield picture(
        "redDot",
        36,
        36,
        dot(18, 18, 17.5, INK) + dot(18, 18, 16, WHITE) + gradient(oval(18, 18, 13.5), "#FF5A48", "#E01B22") + alert,
    )
    yield Sprite("nightMoon", 192, 200, moon(), density=1.25)
    yield Sprite("nightStars", 400, 240, night_stars(), density=1.2)
    rays = around(fill("M0 0L-11-96H11Z", "#FFE98F", 0.75), 12, 100, 100)
    fade = tag("mask", glow(100, 100, 100, 100, WHITE, 1), id="rayFade")
    yield Sprite(
        "rewardRays",
        200,
        200,
        fade + tag("g", rays, mask="url(#rayFade)") + glow(100, 100, 60, 60, CREAM, 0.8),
        density=1,
    )
