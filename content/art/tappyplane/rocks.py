"""The spires that the flyer must miss. Their lengths and widths match the shapes in TPRock."""

import random

from kit import *
from kit import garden
from kit.motifs import *

LENGTHS = (1.9, 2.15, 2.4)
LIMESTONE = "#B9A894"
MOSS = "#6DB33F"
WIDTH, BURIED, HEADROOM = 200, 40, 24


def spire(length, seed):
    """Stands on (0, 0) in stacked, weathered courses."""
    chance = random.Random(seed)
    courses = 6
    levels = [BURIED] + [-length * 0.9 * (i + 1) / courses + chance.uniform(-6, 6) for i in range(courses)]
    halves = [66 + 43 * y / length for y in levels]
    left = [(-half - chance.uniform(0, 7), y) for half, y in zip(halves, levels)]
    right = [(half + chance.uniform(0, 7), y + chance.uniform(-12, 12)) for half, y in zip(halves, levels)][::-1]

    def bulges(points, outward):
        return "".join(f"Q{(a[0] + b[0]) / 2 + outward:.1f} {(a[1] + b[1]) / 2:.1f} {b[0]:.1f} {b[1]:.1f}" for a, b in zip(points, points[1:]))

    top = f"C-20 {-length - 8} 20 {-length - 8} {right[0][0]:.1f} {right[0][1]:.1f}"
    outline = polyline(left[:1]) + bulges(left, -10) + top + bulges(right, 10) + "Z"
    ledges = "".join(f"M{x:.1f} {y:.1f}q{-x * 0.4:.1f} 9 {-x * 0.95:.1f} 5" for x, y in left[1:-1] + right[1:-1:2])
    flutes = "".join(f"M{x * chance.uniform(-0.5, 0.6):.1f} {y - 12:.1f}q-3-9 0-20" for x, y in left[:-1])
    details = place(stroke(ledges, light(LIMESTONE, 0.55), 4), 0, 4) + stroke(ledges + flutes, edge(LIMESTONE, 0.4), 2)
    return outline, details, left, right


def standing(length, seed):
    outline, details, left, right = spire(length, seed)
    details += shape(garden.scallop(0, -length, 46, 34, 9), MOSS, 1.6)
    body = cel(outline, LIMESTONE, details, (-20, 0), 2.6)
    crown = garden.blossom_cloud if seed == 1 else garden.foliage
    body += crown(left[4][0] + 12, left[4][1], 20, 12) + garden.foliage(right[3][0] - 12, right[3][1], 22, 13, garden.PINE)
    return body + crown(left[2][0] + 16, left[2][1], 26, 15) + crown(0, -length + 12, 24, 14)


def creeper(x, y, length):
    leaves = "".join(leaf(x, y + z, 130 if i % 2 else -130, 0.48, MOSS) for i, z in enumerate(range(6, length, 13)))
    return stroke(f"M{x} {y}v{length}", garden.PINE, 2.4) + leaves


def hanging(length, seed):
    outline, details, _, _ = spire(length, seed)
    body = tag("g", cel(outline, LIMESTONE, details, (-20, 0), 2.6), transform="scale(1 -1)")
    return body + creeper(-26, 0, round(length * 0.58)) + creeper(24, 0, round(length * 0.4))


def sprites():
    for number, units in enumerate(LENGTHS):
        length = round(units * 128)
        height = length + BURIED + HEADROOM
        for name, body, root in (
            ("rock", standing(length, number), height - BURIED),
            ("rockDown", hanging(length, number + 3), BURIED),
        ):
            yield Sprite(f"{name}{number}", WIDTH, height, place(body, WIDTH / 2, root), (WIDTH / 2, root), density=1.75)
