"""The match-3's gems, the marks of the special ones, and their effects. A cell is 150 px."""

import math

from kit import *
from kit.motifs import *

CELL = 150
BEAM_LENGTH = 330
LIGHT_FROM = math.radians(-130)


def ring(radii, start=0, y=0):
    return [polar(0, y, radius, start + 360 * i / len(radii)) for i, radius in enumerate(radii)]


def mirrored(right_half):
    return right_half + [(-x, y) for x, y in reversed(right_half) if x]


# Colour, colour in shadow, an outline of its own (clockwise), and the height of its middle.
GEMS = (
    ("#F03A3E", "#9A1230", ring([61] * 10, 18), 0),
    ("#FFC21F", "#E0700C", ring([67, 43] * 5, y=5), 5),
    ("#3FCB4E", "#0E7A44", mirrored([(36, -54), (54, -36), (54, 36), (36, 54)]), 0),
    ("#2F9BFF", "#1C46C0", mirrored([(0, -67), (27, -38), (49, -6), (53, 22), (40, 48), (15, 62)]), 12),
    ("#B05CF2", "#6224B0", mirrored([(11, -59), (66, 36), (55, 55)]), 14),
    ("#F4F0FA", "#9A9CC8", mirrored([(0, -67), (63, 0), (0, 67)]), 0),
)


def piece(name, body, width=CELL, height=CELL):
    room = tag("path", d=rounded(0, 0, width, height), fill="none")
    return Sprite(name, width, height, room + place(body, width / 2, height / 2), pixels_per_unit=CELL, density=1.3)


def facet_colour(colour, deep, start, end):
    outward = math.atan2(start[0] - end[0], end[1] - start[1])
    lit = math.cos(outward - LIGHT_FROM)
    return mix(colour, WHITE, 0.5 * lit) if lit > 0 else mix(colour, deep, -0.9 * lit)


def jewel(colour, deep, rim, middle):
    table = [(x * 0.6, middle + (y - middle) * 0.6 - 2) for x, y in rim]
    body = place(shape(polygon(rim), "#140A1E", 7, "#140A1E"), 1, 4) + stroke(polygon(rim), edge(deep, 0.5), 7)
    for i in range(len(rim)):
        tone = facet_colour(colour, deep, rim[i - 1], rim[i])
        body += shape(polygon((rim[i - 1], rim[i], table[i], table[i - 1])), tone, 1, light(tone, 0.3))
    sheen = fill("M-60 22L30-60H52L-60 42ZM-60 50L62-60H68L-60 56Z", WHITE, 0.26)
    body += gradient(polygon(table), light(colour, 0.32), mix(colour, deep, 0.3), towards=(0.6, 1))
    body += clip(polygon(table), sheen + glow(14, middle + 26, 34, 20, light(colour, 0.7), 0.7))
    body += stroke(polygon(table), light(colour, 0.7), 1.8)
    corner = min(table, key=lambda point: point[0] + 1.2 * point[1])
    return body + twinkle(*corner, 14)


def inlay(d, colour=WHITE):
    """Stands out on a gem of any colour."""
    return stroke(d, INK, 8) + shape(d, colour, 1, colour)


def arrows(count, start):
    heads = around(stroke("M-6 0V-38H-19L0-64L19-38H6V0Z", INK, 8), count, 0, 0, start)
    heads += around(gradient("M-6 1V-38H-19L0-64L19-38H6V1Z", "#FFE27A", WHITE), count, 0, 0, start)
    return heads + shape(oval(0, 0, 11), GOLD, 3.5, INK)


def firecracker():
    fuse = stroke("M10-22Q16-38 28-34", INK, 8) + stroke("M10-22Q16-38 28-34", STRAW, 3.5)
    ball = stroke(oval(0, 6, 29), WHITE, 10) + cel(oval(0, 6, 29), "#44384F", glint("M-19 2Q-17-11-6-14", 4), width=4)
    return fuse + ball + flower(2, 9, 13, GOLD, RED) + inlay(star_path(33, -35, 14, 0.5, 6), "#FFE27A")


def rocket():
    fins = inlay("M-11 8L-25 30L-9 25H9L25 30L11 8Z", GOLD)
    trail = inlay("M-8 26Q-10 44 0 56Q10 44 8 26Z", ORANGE) + fill("M-4 28Q-4 40 0 45Q4 40 4 28Z", "#FFF0A0")
    tube = inlay(rounded(-13, -24, 26, 50, 3)) + fill("M-13-4L13-14V-3L-13 7ZM-13 17L13 7V18L-13 26Z", RED)
    return trail + fins + tube + inlay("M-19-24L0-54L19-24Z", RED) + glint("M-8-30L-1-42")


def sunburst():
    rays = inlay(star_path(0, 0, 58, 0.62, 12), "#FFE27A") + fill(star_path(0, 0, 46, 0.66, 12), ORANGE)
    return place(rays + place(firecracker(), 0, -5, 0.95), scale=0.76)


def marks():
    halo = glow(0, 0, 75, 75, CREAM, 0.3)
    drawings = (arrows(2, 90), arrows(2, 0), arrows(4, 0), firecracker(), place(rocket(), angle=40), sunburst())
    return (halo + drawing for drawing in drawings)


def beam(colour):
    def spindle(half):
        return f"M0-165Q{2 * half} 0 0 165Q{-2 * half} 0 0-165Z"

    body = glow(0, 0, 70, 165, colour, 0.95) + fill(spindle(36), light(colour, 0.25), 0.85)
    return body + fill(spindle(22), light(colour, 0.7)) + fill(spindle(11), WHITE)


def burst():
    sparks = around(fill("M0-34L-6-84Q0-95 6-84Z", "#FFE27A") + twinkle(0, -104, 10), 10, 0, 0)
    sparks += around(fill("M0-30L-4-62Q0-70 4-62Z", "#FF7A58") + dot(0, -84, 4, "#FFE27A"), 10, 0, 0, 18)
    return glow(0, 0, 110, 110, "#FFD470", 0.8) + sparks + twinkle(0, 0, 40)


def sprites():
    for number, (colour, deep, rim, middle) in enumerate(GEMS, 1):
        yield piece(f"fuwenGem{number}", jewel(colour, deep, rim, middle))
        yield piece(f"shuxiao_{number}", beam(colour), 140, BEAM_LENGTH)
    for number, mark in enumerate(marks(), 1):
        yield piece(f"gemType{number:02}", mark)
    cord = "M0-72V72"
    yield piece("link", stroke(cord, GOLD, 44, 0.3) + stroke(cord, "#FFC93A", 27) + stroke(cord, CREAM, 13), 48, 192)
    tail = gradient("M-150 0L-20-13V13Z", "#FF7A5800", "#FFD470", towards=(1, 0))
    yield piece("missile", tail + place(rocket(), angle=90), 300, 70)
    yield piece("burst", burst(), 230, 230)
    yield piece("sparkles", around(twinkle(0, -62, 12) + dot(24, -48, 4, "#FFE27A"), 7, 0, 0))
