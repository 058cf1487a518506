"""Plants and stones, drawn upright."""

import math
import random

from .palette import BLOSSOM, GOLD, PLUM, WHITE, edge, light, mix, shade
from .svg import cel, clip, fill, oval, place, shape, stroke

LEAF = "#4FA23C"
PINE = "#2F8557"
BARK = "#8A5634"
CANE = "#7FC24A"
PETAL = "#FBB9CB"


def scallop(x, y, rx, ry, lobes=9, phase=0):
    """A blob with a bumpy rim."""
    angles = [phase + 2 * math.pi * (i + 0.16 * math.sin(i * 2.4)) / lobes for i in range(lobes)]
    rim = [(x + rx * math.cos(a), y + ry * math.sin(a)) for a in angles]
    d = "M{:.1f} {:.1f}".format(*rim[-1])
    for start, end in zip(rim[-1:] + rim, rim):
        radius = math.dist(start, end) * 0.6
        d += f"A{radius:.1f} {radius:.1f} 0 0 1 {end[0]:.1f} {end[1]:.1f}"
    return d + "Z"


def foliage(x, y, rx, ry, colour=LEAF, lobes=9):
    """A clump of leaves in three tones."""
    outline = scallop(x, y, rx, ry, lobes, x)
    warm = colour[1:3] > colour[3:5]
    dark, bright = (
        (mix(colour, "#C2406E", 0.28), light(colour, 0.45))
        if warm
        else (mix(colour, "#14503C", 0.42), mix(colour, "#E6F58A", 0.42))
    )
    tones = fill(scallop(x - rx * 0.1, y - ry * 0.22, rx * 0.88, ry * 0.78, lobes, y), colour)
    tones += fill(scallop(x - rx * 0.26, y - ry * 0.42, rx * 0.42, ry * 0.32, 7), bright)
    return fill(outline, dark) + clip(outline, tones) + stroke(outline, edge(dark, 0.45), 1.8)


def flower(x, y, radius, colour=BLOSSOM, heart=GOLD):
    petals = "".join(
        oval(x + radius * 0.58 * math.sin(i * 1.2566), y - radius * 0.58 * math.cos(i * 1.2566), radius * 0.46)
        for i in range(5)
    )
    return stroke(petals, shade(colour, 0.2), 1) + fill(petals, colour) + fill(oval(x, y, radius * 0.28), heart)


def sprinkle(x, y, rx, ry, count):
    """Points spread evenly over an ellipse."""
    reach = [math.sqrt((i + 0.5) / count) for i in range(count)]
    return [(x + rx * r * math.cos(i * 2.4 + x), y + ry * r * math.sin(i * 2.4 + x)) for i, r in enumerate(reach)]


def blossom_cloud(x, y, rx, ry):
    flowers = "".join(flower(*spot, 5, WHITE, "#E8608A") for spot in sprinkle(x, y, rx * 0.85, ry * 0.8, round(rx / 6)))
    return foliage(x, y, rx, ry, PETAL) + flowers


def blade(x, y, length, angle, colour=LEAF, width=0.2):
    """A pointed leaf that grows from a point; angle 0 is straight up."""
    half = length * width
    leaf = shape(
        f"M0 0Q{-half} {-length * 0.5} 0 {-length}Q{half} {-length * 0.5} 0 0Z", colour, 1.3, edge(colour, 0.5)
    )
    return place(leaf + stroke(f"M0 -3V{-length * 0.75}", light(colour, 0.35), 1), x, y, angle=angle)


def cane(x, y, height, lean=0, width=7):
    """One stem of bamboo with sprays of leaves."""
    chance = random.Random(height)
    body = stroke(f"M0 0V{-height}", edge(CANE, 0.5), width + 3) + stroke(f"M0 0V{-height}", CANE, width)
    body += stroke(f"M{-width / 5} -2V{-height}", light(CANE, 0.5), width / 4)
    joints = range(round(height), 10, -round(width * 3.8))
    body += stroke("".join(f"M{-width / 2 - 1} {-z}h{width + 2}" for z in joints), edge(CANE, 0.45), 2)
    for number, z in enumerate(joints[:4]):
        for spread in (30, 70, 110):
            angle = (spread + chance.uniform(-12, 12)) * (-1) ** (number + round(height))
            body += blade(0, -z, width * chance.uniform(4.2, 5.6), angle, chance.choice((LEAF, "#63B845")))
    return place(body, x, y, angle=lean)


def rock(x, y, size, colour="#B4B3B4"):
    outline = "M-20 2Q-22 -10 -12 -17Q0 -24 12 -17Q22 -10 20 2Q2 11 -20 2Z"
    glint = stroke("M-12 -9q3 -6 10 -7", light(colour, 0.6), 2.5)
    return place(fill(oval(3, 4, 23, 7), PLUM, 0.16) + cel(outline, colour, glint, width=34 / size), x, y, size / 20)
