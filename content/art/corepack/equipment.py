"""The thirty pieces of equipment. They are also card faces, so no two share outline and colour."""

from kit import *
from kit.motifs import *


def straw_sandals():
    weave = stroke("".join(f"M-18 {y}q18 4 36 0" for y in range(-32, 40, 7)), "#B98A38", 1.4)
    sole = solid("M0-38C20-38 18-10 14 4C12 16 17 38 0 38C-17 38-12 16-14 4C-18-10-20-38 0-38Z", STRAW, weave)
    sandal = sole + rod("M-14 4Q-10-14 0-22Q10-14 14 4", "#A8502E", 4) + bead(0, -22, 3.5, "#A8502E")
    return place(sandal, 28, 46, angle=-10) + place(sandal, 68, 51, angle=10)


def white_towel():
    def stripes(y):
        return stroke(f"M10 {y}H90", BLUE, 5) + stroke(f"M10 {y - 7}H90", BLUE, 1.8)

    back = solid("M36 18H74L79 70H38Z", "#E6E4F0", stripes(61))
    front = solid(
        "M22 20Q22 11 32 11H72Q64 13 65 24L66 83Q42 88 18 83Z",
        WHITE,
        stripes(73) + stroke("M34 26L32 54M52 30V48", "#D8D4E4", 2),
    )
    return rod("M8 20H88", WOOD, 6) + back + front


def serving_tray():
    tray = (
        solid(oval(48, 66, 43, 20), "#9E2622")
        + shape(oval(48, 62, 43, 19), RED)
        + stroke(oval(48, 62, 36, 14), GOLD, 2)
    )
    cup = solid("M-14-18C-14 8 14 8 14-18Z", WHITE, stroke("M-14-9Q0-3 14-9", BLUE, 2.4)) + shape(
        oval(0, -18, 14, 4.5), "#A8C85A", 1.6
    )
    cup += stroke("M0-27q-6-6 0-11t0-10", CREAM, 3.5)
    return tray + place(cup, 32, 62) + place(cup, 63, 66)


def long_spout_kettle():
    copper = "#DD7A3C"
    spout = solid("M46 66Q66 42 89 9L92 11Q76 48 52 80Z", copper)
    body = solid(
        "M22 48C2 60 6 84 20 88H46C60 84 64 60 44 48Z",
        copper,
        stroke("M6 68Q33 76 60 68", GOLD, 4) + glint("M17 63Q19 57 24 55"),
    )
    return (
        rod("M15 54C4 16 58 16 49 52", DARK_WOOD, 4)
        + spout
        + body
        + solid("M20 50Q33 36 46 50Z", GOLD)
        + bead(33, 41, 3.5, GOLD)
    )


def cloud_boots():
    leg = solid(
        "M-16-36H14L13-2Q22 6 32 2Q40-4 39 6Q38 20 24 22H-17Z",
        "#3E5BB0",
        stroke("M-7-12c-4-12 14-12 12-2c-1 4-7 3-6 0", GOLD, 2.2),
    )
    boot = leg + solid(rounded(-19, -40, 36, 10, 4), GOLD) + solid("M-18 18H24Q34 17 38 10Q38 27 22 27H-18Z", WHITE)
    return place(boot, 54, 42, 0.88) + place(boot, 33, 50) + cloud(26, 81, 0.9) + cloud(66, 79, 1)


def swallow_kite():
    feathers = "#2FA6C4"
    wing = solid(
        "M46 28C30 16 8 18 5 30C8 50 28 54 46 50Z",
        feathers,
        fill("M40 32C28 24 14 24 12 31C16 43 28 46 40 44Z", CREAM) + flower(25, 35, 8, RED),
    )
    tail = solid("M48 54H37Q30 72 25 91Q42 80 48 66Z", feathers, stroke("M42 60L33 79", GOLD, 3))
    eyes = both_sides(dot(43, 19, 4, WHITE) + dot(43.5, 19, 2, INK)) + fill("M45 24h6l-3 6z", GOLD)
    body = solid(
        "M48 7C64 8 62 26 59 32C64 48 58 62 48 66C38 62 32 48 37 32C34 26 32 8 48 7Z",
        feathers,
        fill(oval(48, 46, 9, 14), CREAM) + stroke("M41 42h14M42 50h12", RED, 3.5) + eyes,
    )
    return both_sides(tail + wing) + body


def counting_rods():
    rods = "".join(
        rod(f"M{48 + i * 5} 60L{48 + i * 14} {11 + abs(i) * 4}", RED if i % 2 else CREAM, 5) for i in range(-2, 3)
    )
    return rods + solid(
        "M28 48H68V84Q48 93 28 84Z",
        "#8CBB4A",
        stroke("M28 57Q48 64 68 57M28 76Q48 83 68 76", "#55802E", 2.6) + glint("M35 65v7"),
    )


def writing_brush():
    tip = solid(
        "M40 60C34 76 44 86 48 99C52 86 62 76 56 60Z", CREAM, fill("M30 80l10-5 4 4 4-6 4 6 4-4 10 5v24H30z", HAIR)
    )
    brush = (
        rod("M48 0V56", WOOD, 8)
        + tip
        + solid(rounded(40, 53, 16, 10, 3), GOLD)
        + solid(rounded(42, -5, 12, 10, 3), RED)
    )
    return stroke("M20 87Q46 76 58 84T84 80", "#4A4660", 6) + turned(brush, 40, 1, 50, 46)


def ledger():
    slip = shape(rounded(50, 15, 16, 42, 1), PAPER, 1.4) + stroke("M55 23h6M55 31h6M55 39h6M55 47h6", INK, 2.4)
    return turned(bound_book("#34508E", slip + turned(coin(), 0, 0.22, 42, 68)), -8)


def spectacles():
    lens = (
        gradient(oval(26, 56, 17), "#E8FAFF", "#8FD4F0")
        + glint("M17 57L27 46M24 62L32 53")
        + rod(oval(26, 56, 18), BRONZE, 4)
    )
    return turned(
        both_sides(rod("M9 50L20 24Q25 17 31 24", BRONZE, 3) + lens) + rod("M43 50Q48 44 53 50", BRONZE, 3.5), -10, 0.97
    )


def steelyard():
    pan = solid("M6 70C10 90 46 90 50 70Z", GOLD) + shape(oval(28, 70, 22, 5), light(GOLD), 1.6)
    beam = rod("M14 30L89 20", DARK_WOOD, 5.5) + "".join(dot(x, 31.9 - x * 0.133, 1.2, GOLD) for x in range(50, 88, 7))
    weight = stroke("M74 22V46", CREAM, 1.6) + solid(
        "M69 45H79Q87 60 84 66H64Q61 60 69 45Z", IRON, glint("M69 53l-1 7", 2)
    )
    return (
        stroke("M28 28L8 69M28 28L48 69M28 28V66", CREAM, 1.6)
        + pan
        + weight
        + rod("M42 26V16" + oval(42, 11, 5), RED, 2.6)
        + beam
    )


def golden_abacus():
    body = fill(rounded(10, 22, 76, 54), "#6E1E22")
    for i, x in enumerate(range(22, 80, 13)):
        heights = (31, *(48 + 6.5 * row + (7 if row >= i * 2 % 4 else 0) for row in range(3)))
        body += stroke(f"M{x} 22V76", CREAM, 1.4) + "".join(shape(oval(x, y, 5.5, 3.2), "#FFDD66", 1) for y in heights)
    return turned(body + rod("M10 40H86", GOLD, 3) + rod(rounded(10, 22, 76, 54, 4), GOLD, 6), -10, 0.98) + twinkle(
        80, 14, 10
    )


def ladle():
    bowl = (
        solid("M8 62C8 96 58 96 58 62Z", STEEL)
        + shape(oval(33, 62, 25, 9), WHITE, 1.6)
        + fill(oval(33, 63, 21, 6), ORANGE)
    )
    return (
        rod("M53 60L72 28", STEEL, 5)
        + rod("M70 31L82 11", DARK_WOOD, 9)
        + bowl
        + stroke("M26 47q-7-7 0-13t0-13M39 44q-5-5 0-10", CREAM, 3.5)
    )


def rolling_pin():
    barrel = solid(
        rounded(14, 34, 68, 28, 8),
        "#E8B070",
        stroke("M24 50h22M52 54h18M40 45h30", WOOD, 1.6) + glint("M22 40H56", 3, 0.6),
    )
    return turned(rod("M-2 48H98", TIMBER, 9) + barrel, -40, 0.98)


def spice_jar():
    chilli = solid("M58 46C68 60 50 78 30 76C44 70 48 58 48 48Z", RED) + rod("M53 47q0-6 5-7", LEAF, 3)
    jar = solid(
        "M32 28C4 42 12 80 32 89H64C84 80 92 42 64 28Z",
        "#8A5238",
        fill(oval(48, 60, 23), PAPER) + glint("M21 54Q22 44 29 39"),
    )
    cloth = solid("M30 26C20 4 76 4 66 26L75 38L60 35L48 40L36 35L21 38Z", RED) + rod("M30 26Q48 31 66 26", STRAW, 3)
    return jar + chilli + cloth


def recipe_scroll():
    bowl = shape("M26 50C27 68 53 68 54 50Z", RED, 1.6) + stroke("M35 44q-4-4 0-8t0-6M45 44q-4-4 0-8t0-6", WOOD, 2)
    sheet = solid("M14 22Q48 27 82 22V74Q48 79 14 74Z", PAPER, bowl + stroke("M62 34V64M69 34V54", INK, 2.4))
    return turned(sheet + both_sides(rod("M13 12V84", DARK_WOOD, 4) + solid(rounded(6, 19, 14, 58, 4), JADE)), -6, 0.97)


def dragon_wok():
    scales = stroke(
        "".join(f"M{x} {y}q4.5 7 9 0" for y, first in ((68, 16), (75, 20)) for x in range(first, 86, 9)), "#B8681A", 1.6
    )
    mane = solid("M16 34L4 36L12 26L6 16L20 20Z", RED)
    head = solid("M16 22Q26 14 32 21L43 22Q47 28 41 30L31 31L40 36Q30 42 18 36Z", GOLD) + dot(27, 24, 2.2, INK)
    dragon = rod("M22 62C4 58 8 44 19 32", GOLD, 9) + rod("M22 19L17 7M20 14l6-6", CREAM, 2.6) + mane + head
    return (
        turned(flame(), 8, 0.66, 63, 34)
        + place(wok(GOLD, GOLD, scales), 0, 4)
        + turned(flame(), 0, 0.36, 60, 49)
        + dragon
    )


def silk_flower():
    def ring(count, radius, colour, start):
        petal = solid("M0 0C-22-14-17-34-6-32Q0-37 6-32C17-34 22-14 0 0Z", colour)
        return around(place(petal, scale=radius / 34), count, 48, 44, start)

    petals = ring(6, 37, "#F56A9A", 0) + ring(5, 26, BLOSSOM, 30) + ring(4, 15, "#FFD0DC", 10)
    return leaf(40, 66, -130, 1.15) + leaf(56, 66, 130, 1.15) + petals + bead(48, 44, 5, GOLD)


def scented_sachet():
    pouch = solid(
        "M38 32C6 42 12 74 48 74C84 74 90 42 58 32Z",
        VIOLET,
        flower(48, 54, 12, CREAM) + stroke("M20 56q4 8 12 9M76 56q-4 8-12 9", GOLD, 2),
    )
    frill = solid("M38 33L28 19Q38 15 42 20Q48 14 54 20Q58 15 68 19L58 33Z", light(VIOLET))
    return (
        rod("M44 20C34 0 62 0 52 20", GOLD, 2)
        + tassel(48, 74, 15, GOLD)
        + both_sides(tassel(24, 67, 15, GOLD))
        + frill
        + pouch
        + rod("M37 33H59", GOLD, 4)
    )


def folding_fan():
    def at(radius, angle):
        return polar(48, 76, radius, angle)

    angles = range(-48, 49, 12)
    sticks = "".join(rod(polyline([at(-9, angle), at(40, angle)]), DARK_WOOD, 2) for angle in angles[::2])
    pleats = "".join(
        shape(
            polygon([at(24, a), at(58, a), at(58, a + 12), at(24, a + 12)]), "#BFE8E0" if a % 24 else "#F0FBF2", 1, TEAL
        )
        for a in angles[:-1]
    )
    painting = (
        stroke("M20 44Q40 44 48 34T72 34", DARK_WOOD, 2)
        + flower(32, 39, 6, ROSE)
        + flower(51, 31, 7, ROSE)
        + flower(68, 39, 5, ROSE)
    )
    guards = both_sides(rod(polyline([at(0, 0), at(57, 48)]), DARK_WOOD, 3))
    return (
        sticks
        + pleats
        + painting
        + stroke(polyline([at(57, a) for a in angles]), TEAL, 3.5)
        + guards
        + bead(48, 76, 3.5, GOLD)
    )


def paper_umbrella():
    ribs = stroke(
        "".join(f"M48 14Q{(x + 48) / 2 + (x - 48) * 0.2} 24 {x} 56" for x in range(6, 92, 14)), "#B8501E", 1.4
    )
    outline = "M3 48Q18 18 48 14Q78 18 93 48Q48 62 3 48Z"
    canopy = solid(outline, ORANGE, stroke("M6 42Q48 55 90 42", CREAM, 4) + ribs)
    return turned(
        rod("M48 50V90", STRAW, 4) + rod("M48 80V92", DARK_WOOD, 6) + canopy + solid(rounded(43, 7, 10, 9, 3), RED),
        22,
        0.97,
        46,
        49,
    )


def bronze_mirror():
    lobes = (
        around(shape(oval(0, -24, 10), BRONZE), 8, 48, 38)
        + dot(48, 38, 28, BRONZE)
        + around(dot(0, -29, 1.8, "#FFE9A8"), 8, 48, 38)
    )
    glass = (
        gradient(oval(48, 38, 23), "#FFF8D8", "#E3BC6E", towards=(1, 1))
        + stroke(oval(48, 38, 23), edge(BRONZE), 2)
        + glint("M35 40L50 25M43 46L57 32", 4)
    )
    return turned(rod("M48 66V92", BRONZE, 8) + bead(48, 74, 5.5, JADE) + lobes + glass, -22, 1, 49, 48)


def phoenix_hairpin():
    plume = solid("M0 0C-10-14-9-30 0-38C9-30 10-14 0 0Z", GOLD) + bead(0, -26, 4, "#26B8C8")
    tail = "".join(place(plume, 54, 44, angle=angle) for angle in (-82, -52, -22))
    bird = solid(
        "M44 46C46 34 60 36 64 30C60 14 80 10 81 21L90 25L79 28C82 48 60 60 44 46Z",
        GOLD,
        stroke("M54 45q9 3 15-6", RED, 3),
    ) + dot(74, 21, 1.8, INK)
    pearls = stroke("M85 27V62", GOLD, 1.6) + bead(85, 42, 3, WHITE) + bead(85, 51, 3, WHITE) + bead(85, 63, 5, RED)
    return rod("M54 48L12 88M58 52L24 90", GOLD, 3) + tail + pearls + bead(69, 11, 4, RED) + bird


def red_envelope():
    flap = shape("M22 10H74V28Q48 48 22 28Z", "#F25A44", 1.8, GOLD)
    waves = stroke("M22 76q6.5-9 13 0q6.5-9 13 0q6.5-9 13 0q6.5-9 13 0", GOLD, 2)
    return turned(solid(rounded(21, 8, 54, 80, 6), RED, flap + waves) + turned(coin(), 0, 0.33, 48, 41), 12)


def lucky_knot():
    loops = around(rod(oval(0, -22, 6, 8), RED, 3.5), 4, 0, 0, 0) + around(
        rod(oval(0, -29, 6, 8), RED, 3.5), 2, 0, 0, 135
    )
    weave = "".join(rod(f"M-15 {i}H15", RED, 5) + rod(f"M{-i}-15V15", RED, 5) for i in (-11, 0, 11))
    knot = place(loops + fill(rounded(-16, -16, 32, 32), "#7A1A1E") + weave, 48, 40, angle=45)
    return (
        rod("M48 20V5M48 58L39 70M48 58L57 70", RED, 3) + knot + bead(48, 40, 5, GOLD) + both_sides(tassel(39, 69, 20))
    )


def wine_gourd():
    outline = "M43 15C26 20 28 38 37 43C10 54 18 91 48 91C78 91 86 54 59 43C68 38 70 20 53 15Z"
    gourd = solid(
        outline,
        "#E8A23C",
        glint("M29 66Q30 57 37 53M38 29q1-5 5-7") + shape("M50 56l12 13-12 13-12-13z", "#7A2E22", 1.4),
    )
    return turned(
        solid(rounded(42, 5, 12, 12, 3), DARK_WOOD)
        + gourd
        + rod("M36 43Q48 48 60 43Q76 40 79 54", RED, 3.5)
        + tassel(79, 54, 16),
        -14,
        0.98,
        46,
    )


def jade_pendant():
    ring = stroke(oval(48, 44, 19), edge(JADE), 23) + stroke(oval(48, 44, 19), "#4FC79E", 19.5)
    carving = around(stroke("M-3-17c-3-7 7-8 6-2q-1 2-3 1", "#D2F8E4", 1.6), 7, 48, 44) + glint(
        "M24 38Q27 26 36 21", 2.5
    )
    return tassel(48, 74, 16) + ring + carving + rod("M48 34V5M48 54V73", RED, 2.4) + bead(48, 11, 4, GOLD)


def ruyi_sceptre():
    head = "M66 48C44 54 36 32 48 25C44 6 68 2 73 14C90 8 98 32 83 38C84 50 72 54 66 48Z"
    curls = stroke("M52 30q-3 10 8 11M78 21q8 4 3 12", "#B8681A", 1.8)
    shaft = rod("M60 38C40 40 54 66 32 68Q18 69 15 81", GOLD, 10)
    return (
        tassel(44, 68, 18)
        + shaft
        + solid(head, GOLD, curls)
        + bead(66, 28, 10, JADE)
        + bead(45, 57, 5.5, RED)
        + bead(15, 81, 8, JADE)
    )


def palace_lantern():
    side = shape("M20 28L35 31V69L24 63Z", "#FFCE6A", 3, "#7A2420")
    front = (
        gradient("M35 31H61V69H35Z", "#FFF8D0", "#FFD978")
        + flower(48, 49, 9, ROSE)
        + stroke("M35 31H61V69H35Z", "#7A2420", 3)
    )
    crown = solid(
        "M7 15Q20 23 32 14H64Q76 23 89 15Q86 32 62 32H34Q10 32 7 15Z", "#9E2E26", stroke("M20 25Q48 29 76 25", GOLD, 2)
    )
    hangings = both_sides(stroke("M11 22V42", GOLD, 1.6) + tassel(11, 42, 20)) + tassel(48, 75, 15)
    return (
        rod(oval(48, 10, 5), GOLD, 2.4)
        + hangings
        + both_sides(side)
        + front
        + crown
        + solid("M22 63L35 68H61L74 63L64 76H32Z", "#9E2E26")
    )


def kitchen_cleaver():
    return turned(cleaver(), 32, 1, 54, 48)


FIRST_ID = 2001
PIECES = (
    *(straw_sandals, white_towel, serving_tray, long_spout_kettle, cloud_boots, swallow_kite),
    *(counting_rods, writing_brush, ledger, spectacles, steelyard, golden_abacus),
    *(ladle, rolling_pin, kitchen_cleaver, spice_jar, recipe_scroll, dragon_wok),
    *(silk_flower, scented_sachet, folding_fan, paper_umbrella, bronze_mirror, phoenix_hairpin),
    *(red_envelope, lucky_knot, wine_gourd, jade_pendant, ruyi_sceptre, palace_lantern),
)


def sprites():
    return [icon(item_id, draw()) for item_id, draw in enumerate(PIECES, FIRST_ID)]
