"""Parts of the mini-games' backdrops, seen from the front."""

import math
import random

from . import garden
from .motifs import *

BACKDROP_WIDTH, BACKDROP_HEIGHT = 720, 1400


def backdrop(body):
    """Is scaled to cover the screen, so only its middle 600 x 960 is always seen."""
    return Sprite("backdrop", BACKDROP_WIDTH, BACKDROP_HEIGHT, body, density=1.4)


def peaks(base, heights, top, bottom):
    """A range of round-shouldered mountains across the backdrop, fading from `top` into mist."""
    step = (BACKDROP_WIDTH + 120) / len(heights)
    d = f"M-60 {base}v-30"
    for height in heights:
        d += f"c{step * 0.2} 0 {step * 0.15} {-height} {step * 0.5} {-height}"
        d += f"s{step * 0.28} {height} {step * 0.5} {height}"
    return gradient(d + "v30Z", top, bottom)


def eave(left, right, top, bottom, colour=ROOF, pitch=34):
    """A run of roof tiles that ends in a row of round caps."""
    body = gradient(rounded(left, top, right - left, bottom - top), shade(colour, 0.5), shade(colour, 0.2))
    ribs = [left + pitch * (i + 0.5) for i in range(round((right - left) / pitch))]
    drips = "".join(f"M{x} {bottom - 3}q{pitch / 2} 24 {pitch} 0Z" for x in ribs[:-1])
    courses = "".join(f"M{x} {y}q{pitch / 2} 9 {pitch} 0" for x in ribs[:-1] for y in range(top + 10, bottom - 6, 16))
    body += stroke(courses, edge(colour), 1.5, 0.6) + shape(drips, colour)
    for x in ribs:
        body += rod(f"M{x} {top}V{bottom}", colour, pitch * 0.42)
        body += solid(oval(x, bottom, pitch * 0.3), light(colour, 0.2), dot(x, bottom, pitch * 0.12, shade(colour)))
    return body


def bough(length):
    """A branch in blossom that grows to the right from (0, 0)."""
    chance = random.Random(length)
    spine = [(length * i / 8, 16 * math.sin(i * 0.9) + i * 3) for i in range(9)]
    twigs = [((x, y), (x + 24, y + (30 if i % 2 else -28))) for i, (x, y) in enumerate(spine[1:-1])]
    body = rod("".join(map(polyline, twigs)), garden.BARK, 3) + rod(polyline(spine), garden.BARK, 7)
    for x, y in spine[1:] + [tip for _, tip in twigs]:
        body += bead(x + chance.uniform(8, 16), y + chance.uniform(-14, 14), 4, "#F0608E")
        body += flower(x, y + chance.uniform(-6, 6), chance.uniform(11, 15), chance.choice((garden.PETAL, "#FFE0E8")))
    return body


def wood_grain(x, y, width, height, count, colour="#6E3418"):
    chance = random.Random(width * height)
    lines = ""
    for _ in range(count):
        length = chance.uniform(0.1, 0.3) * width
        start = x + chance.uniform(0, width - length), y + chance.uniform(0, height)
        lines += f"M{start[0]:.0f} {start[1]:.0f}q{length / 4:.0f}-3 {length / 2:.0f} 0t{length / 2:.0f} 0"
    return stroke(lines, colour, 1.4, 0.3)
