"""The spires that the flyer must miss. Their lengths and widths match the shapes in TPRock."""

import random

from kit import *
from kit import garden
from kit.motifs import *

LENGTHS = (2.0, 2.3, 2.55)
LIMESTONE = "#B9A894"
MOSS = "#6DB33F"
WIDTH, BURIED, HEADROOM = 200, 40, 24


def crag(length, half_width, seed, colour=LIMESTONE):
    """A jagged, faceted point of rock that stands on (0, 0)."""
    chance = random.Random(seed)

    def flank(side):
        points = [(side * (half_width + 8), BURIED)]
        for step in range(1, 5):
            up = step / 5 + chance.uniform(-0.05, 0.05)
            x = side * (8 + (half_width - 2) * (1 - up))
            points += [(x + side * 4, -length * up + 7), (x - side * 4, -length * up)]
        return points

    left, right, tip = flank(-1), flank(1), (chance.uniform(-3, 3), -length)
    ridge = [(x * (0.42 if i % 2 else 0.05), y) for i, (x, y) in enumerate(right[::2])]
    outline = polygon(left + [tip] + right[::-1])
    details = fill(polygon(ridge + [tip, (half_width * 2, -length), (half_width * 2, BURIED)]), shade(colour, 0.3))
    details += fill(polygon([(x * 0.62, y + 10) for x, y in left[::2]] + [tip] + left[::-1]), light(colour, 0.35))
    cracks = "".join(f"M{x:.1f} {y:.1f}l{-x * 0.4:.1f} 6l{-x * 0.14:.1f} 15" for x, y in left[2::2] + right[2::4])
    details += stroke(cracks, edge(colour, 0.45), 2)
    return fill(outline, colour) + clip(outline, details) + stroke(outline, edge(colour), 2.6)


def cluster(length, seed):
    """The tall crag between two low ones, which are only for show."""
    side, behind = (-1) ** seed, shade(LIMESTONE, 0.12)
    spurs = place(crag(length * 0.58, 30, seed + 10, behind), 40 * side) + place(crag(length * 0.4, 28, seed + 20, behind), -52 * side)
    return spurs + crag(length, 60, seed)


def standing(length, seed):
    bush = garden.blossom_cloud if seed == 1 else garden.foliage
    bushes = bush(-22, -length * 0.56, 21, 12) + garden.foliage(34, -length * 0.36, 25, 14, garden.PINE)
    return cluster(length, seed) + bushes + bush(-40, -length * 0.22, 28, 16)


def creeper(x, y, length):
    leaves = "".join(leaf(x, y + z, 130 if i % 2 else -130, 0.48, MOSS) for i, z in enumerate(range(6, length, 13)))
    return stroke(f"M{x} {y}v{length}", garden.PINE, 2.4) + leaves


def hanging(length, seed):
    body = tag("g", cluster(length, seed), transform="scale(1 -1)")
    return body + creeper(-26, -BURIED, round(length * 0.66)) + creeper(30, -BURIED, round(length * 0.5))


def sprites():
    for number, units in enumerate(LENGTHS):
        length = round(units * 128)
        height = length + BURIED + HEADROOM
        for name, body, root in (
            ("rock", standing(length, number), height - BURIED),
            ("rockDown", hanging(length, number + 3), BURIED),
        ):
            yield Sprite(f"{name}{number}", WIDTH, height, place(body, WIDTH / 2, root), (WIDTH / 2, root), density=1.75)
