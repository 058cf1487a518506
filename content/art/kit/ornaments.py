"""Small trimmings for hair, clothes and plates."""

import math

from .palette import GOLD, WHITE, edge
from .svg import cel, fill, oval, stroke


def cord(d, colour, width, line=1.5):
    """An outlined stroke: a ribbon, a pin, a noodle."""
    return stroke(d, edge(colour), width + 2 * line) + stroke(d, colour, width)


def bead(x, y, radius, colour):
    glint = fill(oval(x - radius * 0.35, y - radius * 0.35, radius * 0.26), WHITE, 0.75)
    return cel(oval(x, y, radius), colour, glint, (-radius / 4, -radius / 4), min(1.6, radius * 0.4))


def blossom(x, y, radius, colour, heart=GOLD, line=1.2):
    """A flower of five petals; a `line` of 0 prints it flat, as on cloth."""
    angles = (math.tau * i / 5 for i in range(5))
    reach = radius * 0.58
    petals = "".join(oval(x + reach * math.sin(a), y - reach * math.cos(a), radius * 0.44) for a in angles)
    outline = stroke(petals, edge(colour), 2 * line) if line else ""
    return outline + fill(petals, colour) + fill(oval(x, y, radius * 0.28), heart)
