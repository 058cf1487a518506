"""Parts of traditional buildings: tiled roofs, pillars, lattices, doors, signs and lanterns."""

from .iso import ball, path, plane, point, rod
from .palette import DARK_WOOD, GOLD, PAPER, RED, ROOF, STONE, edge, light, shade
from .svg import SIGN_FONT, cel, fill, glow, oval, place, rounded, shape, stroke, text

PLASTER = "#FBF0D8"
AMBER = "#B9793F"
SIGN_BOARD = "#1F4552"
LAMPLIGHT = "#FFE9A8"
CURVE_STEPS = [step / 8 for step in range(9)]


def _slope(eave, ridge, z, height, lift):
    """The point of a sagging roof face that lies `along` its eave and `up` its slope."""

    def surface(along, up):
        low, high = ([a + (b - a) * along for a, b in zip(*line)] for line in (eave, ridge))
        rise = height * (0.45 * up + 0.55 * up * up) + lift * abs(2 * along - 1) ** 3 * (1 - up) ** 2
        return *(a + (b - a) * up for a, b in zip(low, high)), z + rise

    return surface


def _rib(surface, along):
    return path(*(surface(along, up) for up in CURVE_STEPS))


def _tiled(surface, length, colour):
    count = max(4, round(length * 5.2))
    eave = [surface(step / 16, 0) for step in range(17)]
    rim = eave + [surface(1, up) for up in CURVE_STEPS] + [surface(0, 1 - up) for up in CURVE_STEPS]
    body = place(rod(path(*eave), shade(RED, 0.3), 5), 0, 5) + shape(plane(*rim), shade(colour, 0.3))
    for up in CURVE_STEPS[1:-1]:
        body += stroke(path(*(surface(step / 16, up) for step in range(17))), edge(colour), 1.2, 0.55)
    for along in ((step + 0.5) / count for step in range(count)):
        rib = _rib(surface, along)
        body += stroke(rib, edge(colour, 0.5), 7.5) + stroke(rib, colour, 5.2)
        body += place(stroke(rib, light(colour, 0.3), 1.5), -1, -1)
        body += shape(oval(*point(*surface(along, 0)), 3.7), light(colour, 0.35), 1.3, edge(colour))
    return body


def _ridge(start, end, colour):
    """The top beam, curling up at both ends; a roof that ends in a point gets a knob."""
    (x0, y0), (x1, y1) = sorted((point(*start), point(*end)))
    if x1 - x0 < 1:
        return ball(x0, y0 - 3, 9, GOLD) + ball(x0, y0 - 15, 5, GOLD)
    return rod(f"M{x0 - 4} {y0 - 22}q-11 8 4 20L{x1} {y1 - 2}q15 -4 6 -19", colour, 9)


def hip_roof(x0, y0, x1, y1, z, height, colour=ROOF, inset=None, lift=20):
    """Four slopes with lifted corners. With `inset` it stops short, as a skirt round an upper storey."""
    reach = inset or min(x1 - x0, y1 - y0) / 2
    near, left, right = (x0 + reach, y0 + reach), (x0 + reach, y1 - reach), (x1 - reach, y0 + reach)
    left_slope = _slope(((x0, y1), (x0, y0)), (left, near), z, height, lift)
    right_slope = _slope(((x0, y0), (x1, y0)), (near, right), z, height, lift)
    body = _tiled(right_slope, x1 - x0, shade(colour, 0.2)) + _tiled(left_slope, y1 - y0, colour)
    trim = light(colour, 0.25)
    for surface, along in ((left_slope, 0), (right_slope, 1), (left_slope, 1)):
        body += rod(_rib(surface, along), trim, 6.5) + ball(*point(*surface(along, 0)), 4.5, GOLD)
    return body if inset else body + _ridge((*left, z + height), (*right, z + height), trim)


def gable_roof(x0, y0, x1, y1, z, height, colour=ROOF, wall=PLASTER, eave=0.25):
    """Two slopes with the ridge along y, over walls that stand `eave` inside it."""
    middle = (x0 + x1) / 2
    ridge = ((middle, y1), (middle, y0))
    front, back = (_slope(((x, y1), (x, y0)), ridge, z, height, 7) for x in (x0, x1))
    face, inside = y0 + eave, [up for up in CURVE_STEPS if up > 0.1]
    verge = [front(1, up) for up in inside] + [back(1, up) for up in reversed(inside)]
    end = [(x0 + eave, face, z - 2)] + [(x, face, h) for x, _, h in verge] + [(x1 - eave, face, z - 2)]
    body = _tiled(back, y1 - y0, shade(colour, 0.2))
    body += shape(plane(*end), shade(wall, 0.16))
    body += rod(
        path((x0 + eave, face, z), (x1 - eave, face, z)) + path((middle, face, z), (middle, face, z + height - 8)),
        DARK_WOOD,
        5,
    )
    trim = light(colour, 0.25)
    body += rod(_rib(back, 1), trim, 7) + _tiled(front, y1 - y0, colour) + rod(_rib(front, 0) + _rib(front, 1), trim, 7)
    return body + _ridge((middle, y1, z + height), (middle, y0, z + height), trim)


def pillar(height, colour=RED, radius=7):
    """A round column on a stone foot at (0, 0)."""
    shaft = rounded(-radius, -height, 2 * radius, height, 2)
    shine = stroke(f"M{-radius * 0.4} {-height + 4}V-12", light(colour, 0.4), radius * 0.35)
    foot = cel(rounded(-radius - 3, -9, 2 * radius + 6, 13, 5), STONE, nudge=(-3, -2))
    return cel(shaft, colour, shine, nudge=(-radius * 0.55, 0)) + foot


def lattice(x, y, width, height, wood=DARK_WOOD, paper=LAMPLIGHT):
    """A flat paper window with a stepped fret."""
    bars = "".join(
        rounded(x + width * k, y + height * k, width * (1 - 2 * k), height * (1 - 2 * k)) for k in (0.17, 0.35)
    )
    for k in (0.35, 0.65):
        bars += f"M{x + width * k} {y}v{height * 0.17}m0 {height * 0.66}v{height * 0.17}"
        bars += f"M{x} {y + height * k}h{width * 0.17}m{width * 0.66} 0h{width * 0.17}"
    bars += f"M{x + width / 2} {y + height * 0.17}v{height * 0.66}M{x + width * 0.17} {y + height / 2}h{width * 0.66}"
    frame = rounded(x, y, width, height, 2)
    return (
        fill(frame, paper)
        + stroke(bars, light(wood, 0.12), 1.7)
        + stroke(frame, edge(wood), 5.5)
        + stroke(frame, wood, 3.2)
    )


def double_door(x, y, width, height, colour=RED):
    middle = x + width / 2
    body = shape(rounded(x - 4, y - 4, width + 8, height + 4), DARK_WOOD) + shape(rounded(x, y, width, height), colour)
    body += stroke(f"M{middle} {y}v{height}", edge(colour))
    for side in (-1, 1):
        body += stroke(oval(middle + side * 7, y + height * 0.56, 3.6, 4.4), GOLD, 2)
        for row in (0.14, 0.28, 0.8):
            body += "".join(fill(oval(middle + side * width * k, y + height * row, 1.6), GOLD) for k in (0.14, 0.34))
    return body


def writing(words, x, y, size, colour):
    """Brush lettering, centred on a point."""
    return text(words, x, y + size * 0.36, size, colour, SIGN_FONT, colour, size * 0.03)


def signboard(words, x, y, size=24, colour=SIGN_BOARD):
    width, height = size * (len(words) + 0.7), size * 1.45
    board = shape(rounded(x - width / 2, y - height / 2, width, height, 3), colour)
    border = stroke(rounded(x - width / 2 + 2, y - height / 2 + 2, width - 4, height - 4, 2), GOLD, 2.2)
    return board + border + writing(words, x, y, size, "#FFDD6E")


def lantern(x, y, radius=15, mark="", colour=RED, halo=True):
    """A paper lantern with its middle on a point."""
    ribs = stroke(oval(0, 0, 13, 17) + ("" if mark else oval(0, 0, 5, 17)), shade(colour, 0.3), 1.1)
    inside = glow(-2, -1, 17, 15, "#FFD27A", 0.75) + ribs + (writing(mark, 0, 0, 17, PAPER) if mark else "")
    body = glow(0, 0, 38, 36, LAMPLIGHT, 0.5) if halo else ""
    body += stroke("M0 -28V26", edge(GOLD), 1.8) + shape("M-2.5 25h5l2 15h-9Z", colour, 1.3) + ball(0, 25, 2.6, GOLD)
    body += shape(rounded(-8, -21, 16, 42, 2), GOLD, 1.5) + cel(oval(0, 0, 20, 17), colour, inside, nudge=(-3, -3))
    return place(body, x, y, radius / 20)


def lantern_string(start, end, count, sag=36, radius=12):
    """Lanterns along a cord that hangs between two points."""
    (x0, y0), (x1, y1) = start, end
    body = stroke(f"M{x0} {y0}Q{(x0 + x1) / 2} {(y0 + y1) / 2 + 2 * sag} {x1} {y1}", edge(DARK_WOOD), 2)
    for number in range(count):
        t = (number + 1) / (count + 1)
        hook = y0 + (y1 - y0) * t + 4 * sag * t * (1 - t)
        body += lantern(x0 + (x1 - x0) * t, hook + radius * 1.4, radius, colour=(RED, "#F58A2E")[number % 2])
    return body
