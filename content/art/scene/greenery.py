"""Trees, bushes, the pond and the marks on the lawn."""

from kit import *
from kit.garden import *
from kit.iso import at, diamond, path, rod, world_sprite

DENSITY = 1.25
GRASS_SHADE = "#3F6E1E"
WATER = "#5CC6DE"


def rooted(body, radius):
    return at(fill(oval(radius * 0.15, 2, radius, radius * 0.42), GRASS_SHADE, 0.3) + body, 0.5, 0.5)


def trunk(height):
    outline = f"M-18 4Q-7 -6 -8 {-height * 0.55}L-30 {-height}h12L0 {-height * 0.7}L20 {-height}h12L9 {-height * 0.5}Q8 -6 19 4Q0 10 -18 4Z"
    return cel(outline, BARK, stroke("M-2 -8v-16M3 -30v-12", edge(BARK, 0.4), 1.4), (-5, 0))


def broad_tree(clump):
    crown = (
        (0, -178, 50, 38),
        (-48, -140, 44, 34),
        (48, -142, 44, 34),
        (-24, -106, 42, 28),
        (30, -104, 42, 28),
        (0, -140, 42, 30),
    )
    return rooted(trunk(100) + "".join(clump(*part) for part in crown), 66)


def orange_clump(x, y, rx, ry):
    return foliage(x, y, rx, ry, "#3F9648") + "".join(
        shape(oval(*spot, 5), "#F9A030", 1.3) for spot in sprinkle(x, y, rx * 0.8, ry * 0.7, 3)
    )


def pine():
    boughs = rod("M0 -2q-16 -50 4 -90t-4 -100", BARK, 15) + rod("M-2 -74q-20 -2 -40 -22M8 -112q22 2 36 -16", BARK, 7)
    pads = ((-42, -102, 38, 17), (44, -134, 38, 17), (-26, -160, 38, 17), (6, -198, 44, 21))
    return rooted(boughs + "".join(foliage(*pad, PINE, 11) for pad in pads), 54)


def willow():
    body = trunk(120) + foliage(0, -160, 68, 42, "#6FB43E", 11)
    for i, x in enumerate((-76, 76, -62, 62, -46, 46, -28, 30, -10, 12)):
        strand = f"M{x * 0.3} {-192 + abs(x) * 0.1}Q{x * 1.08} -190 {x} {-62 - i % 3 * 14 - i * 3}"
        body += rod(strand, ("#8CCB4A", "#A5D85A", "#79BE44")[i % 3], 9)
        body += tag("path", d=strand, fill="none", stroke=LEAF, stroke_width=3.5, stroke_dasharray="4 11")
    return rooted(body, 64)


def bamboo():
    stems = ((-8, -10, 197, -2), (16, -6, 170, 6), (-26, 0, 152, -7), (2, 6, 135, 1), (28, 6, 109, 10))
    return rooted("".join(cane(*stem) for stem in stems) + rock(-14, 12, 12), 44)


def bush(blooms=None):
    body = foliage(0, -28, 25, 18) + foliage(-23, -13, 22, 15) + foliage(22, -12, 23, 15) + foliage(0, -6, 21, 13)
    flowers = "".join(flower(*spot, 6, blooms) for spot in sprinkle(0, -19, 38, 19, 8)) if blooms else ""
    return rooted(body + flowers, 46)


def koi(x, y, angle, patch):
    outline = "M-14 0Q2 -10 15 0Q2 10 -14 0Z"
    body = (
        fill("M-12 0l-10 -6q3 6 0 12Z", CREAM, 0.9)
        + fill(outline, CREAM)
        + clip(outline, fill(oval(7, -1, 4.5) + oval(-4, 1, 3.5), patch))
    )
    return place(body, x, y, angle=angle)


def pond():
    shore = "M-128 4C-134 -44 -60 -62 -4 -54C60 -70 132 -40 128 0C124 44 56 48 14 54C-50 66 -122 46 -128 4Z"
    pads = "".join(
        place(shape("M0 0L15 -4A16 8 0 1 0 15 4Z", "#58B04A", 1.4), x, y, s)
        for x, y, s in ((52, 6, 1.2), (80, -16, 0.9), (-6, 34, 0.9), (-84, -12, 0.8))
    )
    lotus = "".join(blade(52, 6, 19, angle, PETAL, 0.42) for angle in (-68, 68, -34, 34, 0))
    water = (
        place(fill(shore, WATER), 3, 10)
        + glow(0, 8, 100, 42, "#A5ECF2", 0.7)
        + stroke("M-66 4h22m-12 6h20M6 -26h24m-10 6h20", WHITE, 2, 0.7)
    )
    body = (
        stroke(shore, "#6A961A", 16)
        + fill(shore, "#3A9AB8")
        + clip(shore, water)
        + stroke(shore, "#2F7488")
        + koi(-42, 26, 14, "#F58A2E")
        + koi(-14, -8, -22, RED)
        + pads
        + lotus
    )
    body += "".join(blade(96 + i * 4, -38, 46 - abs(i) * 6, i * 12, LEAF, 0.12) for i in (-2, 2, -1, 1, 0))
    stones = (
        (-20, -52, 17),
        (-56, -48, 13),
        (62, -50, 15),
        (-104, -28, 19),
        (-126, 0, 14),
        (124, 14, 15),
        (-112, 36, 16),
        (100, 38, 12),
        (-82, 52, 12),
        (26, 58, 13),
    )
    return at(body + "".join(rock(*stone) for stone in stones), 1.4, 1.4)


def vegetable_bed():
    body = stroke(diamond(0.12, 0.12, 1.88, 1.88), "#7A5230", 10) + fill(diamond(0.12, 0.12, 1.88, 1.88), "#9C6C3E")
    for x, colour in ((1.55, CANE), (1, LEAF), (0.45, "#9AD260")):
        body += stroke(path((x, 0.3), (x, 1.7)), "#80562F", 13)
        body += "".join(at(foliage(0, -6, 11, 8, colour, 7), x, y) for y in (1.6, 1.2, 0.8, 0.4))
    return body


def tuft(x, y, colour):
    return stroke(f"M{x - 4} {y}l-4 -8M{x} {y}v-12M{x + 4} {y}l4 -8", colour, 2.2)


def daisies(colour):
    return "".join(
        tuft(x + 2, y + 9, "#5E9418") + flower(x, y, 5, colour, "#F08A2E") for x, y in ((-18, -34), (6, -42), (14, -26))
    )


def sprites():
    for name, clump in (
        ("tree", foliage),
        ("orangeTree", orange_clump),
        ("blossomTree", blossom_cloud),
        ("ginkgo", lambda *part: foliage(*part, "#F2C03C")),
    ):
        yield world_sprite(name, broad_tree(clump), 102, 258, 102, 2, DENSITY)
    yield world_sprite("pine", pine(), 88, 260, 90, 0, DENSITY)
    yield world_sprite("willow", willow(), 88, 246, 88, 0, DENSITY)
    yield world_sprite("bamboo", bamboo(), 84, 278, 84, 0, DENSITY)
    for name, blooms in (("bush", None), ("roseBush", BLOSSOM), ("jasmineBush", CREAM)):
        yield world_sprite(name, bush(blooms), 52, 86, 56, 0, DENSITY)
    yield world_sprite(
        "rocks", at(rock(-6, 0, 20) + rock(18, 8, 11) + tuft(-26, 8, "#5E9418"), 0.5, 0.5), 38, 58, 36, 0, DENSITY
    )
    yield world_sprite("pond", pond(), 146, 178, 146, -14, DENSITY)
    yield world_sprite("vegetableBed", vegetable_bed(), 120, 128, 120, 0, DENSITY)
    yield world_sprite("lightPatch", glow(0, -32, 210, 105, "#A3C92E", 0.6), 210, 138, 210, 74, 0.25)
    yield world_sprite("darkPatch", glow(0, -32, 210, 105, "#5C9418", 0.55), 210, 138, 210, 74, 0.25)
    yield world_sprite("lightTufts", tuft(-14, -30, "#A9CE44") + tuft(12, -20, "#A9CE44"), 26, 46, 24, -16)
    yield world_sprite("darkTufts", tuft(16, -36, "#639616") + tuft(-8, -22, "#639616"), 20, 52, 28, -18)
    yield world_sprite("daisies", daisies(CREAM), 28, 50, 28, -14)
    yield world_sprite("buttercups", daisies("#FFE066"), 28, 50, 28, -14)
