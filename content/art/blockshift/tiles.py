"""The block puzzle's glazed tiles, each colour with a motif of its own, and the grid's effects."""

from kit import *
from kit.motifs import *

SIZE = 96


def wave():
    return "".join(f"M26 {y}q5.5-9 11 0t11 0t11 0t11 0" for y in (33, 46, 59))


def lines(d):
    return lambda colour: stroke(d, colour, 5)


def patch(d):
    return lambda colour: shape(d, colour, 2, colour)


def petals(colour):
    return around(fill(oval(0, -15, 9, 10), colour), 5, 48, 46)


def sun(colour):
    return dot(48, 46, 12, colour) + around(stroke("M0-19V-24", colour, 5), 8, 48, 46)


# In the order of the cells' colour numbers.
TILES = (
    ("#3F86E8", lines(wave())),
    ("#FBC926", lines(oval(48, 46, 22) + rounded(41, 39, 14, 14, 1))),
    ("#E8403A", lines("M48 21L73 46L48 71L23 46ZM35.5 33.5L60.5 58.5M60.5 33.5L35.5 58.5")),
    ("#F880B4", petals),
    ("#F8882A", sun),
    ("#52BC42", patch("M28 64C22 38 44 24 70 25C71 52 56 70 32 66L52 42Z")),
    ("#38CCD4", patch(star_path(48, 48, 24))),
)


def tile(colour, motif):
    outline = rounded(2.5, 2.5, SIZE - 5, SIZE - 5, 14)
    face = rounded(10, 9, SIZE - 20, SIZE - 22, 9)
    bevel = fill("M0 0H96L0 96Z", light(colour, 0.42)) + fill("M0 96L20 76H76V20L96 0V96Z", shade(colour, 0.34))
    body = clip(outline, fill(outline, colour) + bevel) + gradient(face, light(colour, 0.14), shade(colour, 0.06))
    body += place(motif(shade(colour, 0.38)), 1, 2.5) + motif(light(colour, 0.78))
    return body + glint("M8 24V17Q8 8 17 8H28", 3) + stroke(outline, edge(colour, 0.7), 3)


def flash():
    """Runs along one whole row."""
    width = 9 * SIZE
    body = glow(width / 2, 72, width / 2, 72, "#FFD470", 0.95) + fill(rounded(48, 34, 8 * SIZE, 76, 20), CREAM, 0.6)
    return body + fill(f"M0 72Q{width / 2} 22 {width} 72Q{width / 2} 122 0 72Z", WHITE)


def piece(name, width, height, body):
    return Sprite(name, width, height, body, pixels_per_unit=SIZE, density=1.4)


def sprites():
    for number, (colour, motif) in enumerate(TILES, 1):
        yield piece(f"tile{number}", SIZE, SIZE, tile(colour, motif))
    rim = rounded(8, 8, SIZE - 4, SIZE - 4, 14)
    yield piece("hover", 108, 108, fill(rim, WHITE, 0.22) + stroke(rim, "#FFE27A", 12, 0.45) + stroke(rim, CREAM, 4))
    yield piece("flash", 9 * SIZE, 144, flash())
    yield piece("spark", 64, 64, glow(32, 32, 32, 32, "#FFD470", 0.8) + twinkle(32, 32, 26))
