"""A picture for each of the game's features, jobs and tools."""

from kit import *
from kit.motifs import *

from .equipment import folding_fan, golden_abacus, serving_tray


def staff():
    moustache = both_sides(fill("M48 70C42 65 38 74 31 70C34 79 45 78 48 73Z", HAIR))
    return face(both_sides(fill("M16 40H27Q26 54 18 60Z", HAIR)) + moustache) + chef_hat()


def pantry():
    greens = leaf(30, 52, -28, 1.4) + leaf(40, 50, 5, 1.5, "#6CBC45")
    chilli = solid("M62 54C58 36 64 22 74 22C86 26 80 44 74 56Z", RED, glint("M68 36q1-6 4-8", 2)) + rod(
        "M75 22q1-7 6-8", LEAF, 3
    )
    eggs = solid(oval(56, 47, 10, 13), "#F2C694") + solid(oval(41, 50, 10, 12), WHITE)
    weave = stroke("M14 68H82M14 78H82M29 58l3 32M42 58l1 32M55 58l-1 32M68 58l-3 32", "#B98A38", 1.6)
    return (
        greens
        + chilli
        + eggs
        + solid("M14 56H82L75 83Q74 88 68 88H28Q22 88 21 83Z", STRAW, weave)
        + solid(rounded(9, 52, 78, 10, 5), STRAW)
    )


def gear():
    return turned(cleaver(), 18, 0.8, 64, 37) + place(wok(details=glint("M25 70q6 7 15 8", 2.5, 0.4)), 0, 4)


def reports():
    bars = "".join(
        shape(rounded(x, 62 - height, 8, height, 1), colour, 1.2)
        for x, height, colour in ((36, 13, JADE), (46, 22, GOLD), (56, 33, RED))
    )
    return turned(bound_book(BLUE, shape(rounded(32, 20, 36, 48, 3), CREAM, 1.4) + bars), -8)


def town():
    gate = shape("M38 88V72Q48 58 58 72V88Z", "#7A2420") + both_sides(shape(rounded(20, 56, 7, 32), RED, 1.6))
    upper = solid(rounded(33, 26, 30, 18), RED, fill(rounded(42, 31, 12, 8, 1), GOLD))
    lower = solid(rounded(22, 54, 52, 34), PAPER) + gate + solid(rounded(14, 85, 68, 6, 2), STONE)
    return lower + upper + tiled_roof(60, 43, 18) + tiled_roof(30, 30, 17) + bead(48, 8, 4, GOLD)


def settings():
    teeth = [
        polar(48, 48, radius, 45 * tooth + angle)
        for tooth in range(8)
        for radius, angle in ((30, -15), (41, -9), (41, 9), (30, 15))
    ]
    return solid(polygon(teeth), PAPER, stroke(oval(48, 48, 20), "#DDB77E", 2)) + shape(oval(48, 48, 12), DARK_WOOD)


def turbo():
    bolt = solid("M62 5L24 54H45L36 91L80 37H55L70 5Z", "#FFE14E", glint("M51 28L37 47", 2.5))
    disc = solid(oval(50, 49, 36), "#F0502E", glow(50, 49, 34, 34, GOLD, 0.8))
    return disc + rod("M9 33H27M5 49H17M11 65H29", CREAM, 4) + silhouette(bolt)


def hammer():
    return rod("M48 30V90", WOOD, 9) + solid(
        rounded(25, 10, 46, 24, 5), "#8C94A8", stroke("M34 10V34M62 10V34", IRON, 2) + glint("M39 16H56")
    )


def workshop():
    teeth = "".join("l-5 5l6 2" for _ in range(8))
    saw = (
        solid(f"M56 66V2L42 6{teeth}L40 66Z", STEEL)
        + solid(rounded(37, 64, 24, 26, 8), RED)
        + shape(rounded(44, 72, 10, 11, 4), "#7A2420", 1.2)
    )
    return turned(saw, -42, 1.05) + turned(hammer(), 38, 1)


def staff_market():
    scarf = solid("M17 56C12 18 84 18 79 56Q48 40 17 56Z", BLUE, stroke("M17 52Q48 36 79 52", WHITE, 4))
    waiter = face(fill("M14 40H82V58L66 52L60 56L50 50L40 56L32 51L14 60Z", HAIR)) + scarf
    buns = both_sides(solid(oval(23, 32, 13), HAIR))
    greeter = (
        buns
        + face()
        + solid("M17 64C8 16 88 16 79 64Q70 54 68 48Q48 58 28 48Q26 54 17 64Z", HAIR)
        + both_sides(flower(25, 40, 7, RED))
    )
    plus = shape(oval(75, 74, 16), GREEN) + stroke("M75 66V82M67 74H83", WHITE, 5)
    return turned(greeter, 8, 0.7, 64, 31) + turned(waiter, -6, 0.82, 35, 51) + plus


def ingredient_shop():
    stripes = "".join(
        solid(f"M{17 + i * 12.4} 12h12.4L{6 + (i + 1) * 16.8} 32q-1 9-8.4 9t-8.4-9Z", CREAM if i % 2 else GREEN)
        for i in range(5)
    )
    goods = (
        leaf(24, 72, -12, 0.95) + leaf(32, 72, 14, 0.9, "#6CBC45") + bead(50, 62, 10, RED) + bead(69, 62, 10, ORANGE)
    )
    goods += fill(star_path(50, 54, 5), LEAF)
    return (
        rod("M15 34V70M81 34V70", DARK_WOOD, 4)
        + goods
        + stripes
        + solid(rounded(9, 67, 78, 22, 3), WOOD, stroke("M9 78H87", DARK_WOOD, 1.6))
    )


def props_store():
    bands = both_sides(shape(rounded(19, 0, 9, 96), GOLD, 1.4))
    lid = solid("M10 48V36Q10 16 30 16H66Q86 16 86 36V48Z", RED, bands + glint("M34 24H56", 3, 0.5))
    clasp = solid(oval(48, 51, 12), GOLD) + dot(48, 49, 3, INK) + stroke("M48 50V57", INK, 2.6)
    return (
        solid(rounded(10, 46, 76, 38, 5), "#B9332A", bands)
        + lid
        + rod("M10 48H86", GOLD, 3)
        + clasp
        + twinkle(83, 15, 11, "#FFF0A0")
    )


def cooking_school():
    page = solid("M48 56Q28 46 9 52V82Q28 76 48 86Z", CREAM, stroke("M16 61Q28 58 40 64M16 70Q28 67 40 73", WOOD, 2))
    return shape("M5 57V87Q28 82 48 91Q68 82 91 87V57Z", RED) + turned(chef_hat(), 0, 0.95, 48, 50) + both_sides(page)


def cinema():
    def slate(y):
        stripes = "".join(fill(f"M{x} {y}h10l-7 14h-10z", WHITE) for x in range(24, 90, 20))
        return solid(rounded(12, y, 72, 14, 2), IRON, stripes)

    play = shape("M40 58L62 70L40 82Z", GOLD, 2)
    return (
        solid(rounded(12, 48, 72, 41, 5), IRON)
        + play
        + slate(39)
        + place(place(slate(0), -12, -14), 11, 39, angle=-17)
        + bead(16, 40, 4, GOLD)
    )


def furniture():
    back = (
        rod("M28 56V14M68 56V14", "#B9332A", 6)
        + solid(rounded(40, 14, 16, 40), RED, flower(48, 32, 6, GOLD, RED))
        + rod("M19 10Q48 18 77 10", RED, 6)
    )
    legs = rod("M32 62V80M64 62V80", "#8E2622", 5) + rod("M22 62V88M74 62V88M22 78H74", "#B9332A", 6)
    return back + legs + solid("M26 50H70L82 62V67H14V62Z", RED) + solid(rounded(24, 48, 48, 12, 6), GOLD)


def floor():
    def tile(x, y, colour):
        return shape(f"M{x} {y - 14}l22 14-22 14-22-14z", colour, 1.6, DARK_WOOD) + stroke(
            f"M{x} {y - 6}l9 6-9 6-9-6z", shade(colour), 1.6
        )

    slab = solid("M4 56V64L48 92L92 64V56Z", WOOD) + fill("M48 28l22 14-22 14-22-14z", DARK_WOOD)
    return slab + tile(26, 56, FLOOR) + tile(70, 56, FLOOR) + tile(48, 70, "#7FB2E5") + tile(48, 22, "#7FB2E5")


def circling_arrows(colour):
    return around(solid("M-38-6C-34-38 6-48 24-29L32-36L35-6L5-9L14-18C0-30-20-24-24-4Z", colour), 2)


def sell():
    label = solid(
        "M48 6L70 28V82Q70 88 64 88H32Q26 88 26 82V28Z", RED, stroke("M32 81V31L48 15L64 31V81Z", GOLD, 1.4)
    ) + shape(oval(48, 26, 4.5), CREAM, 1.4)
    return turned(label, 35, 0.98, 46, 44) + turned(coin(), 0, 0.56, 64, 68)


def enlarge():
    house = solid(rounded(22, 54, 52, 34), PAPER, shape(rounded(39, 66, 18, 24), RED)) + tiled_roof(60, 42, 24)
    return place(house, -2, 8, 0.9) + solid("M72 5L93 30H81V54H63V30H51Z", "#6FD044", glint("M62 25L71 14", 2.5))


def melt():
    pot = solid(
        "M18 42C6 82 90 82 78 42Z", BRONZE, stroke("M22 58h8v-5h8v8h8v-8h8v8h8v-8h8v5h6", edge(BRONZE, 0.4), 1.8)
    )
    legs = rod("M30 68L24 87M66 68L72 87M48 72V88", BRONZE, 6) + both_sides(rod("M18 50C2 50 4 32 14 34", BRONZE, 3.5))
    return legs + turned(flame(), 0, 0.62, 48, 29) + pot + solid(rounded(14, 39, 68, 9, 4), GOLD)


def combine():
    anvil = solid(
        "M6 48H84V58Q66 60 64 70Q64 78 76 80V89H26V80Q38 78 38 70Q14 66 6 48Z", "#7C84A0", glint("M22 53H70", 2.5, 0.6)
    )
    return anvil + turned(hammer(), -68, 0.66, 62, 27) + solid(star_path(22, 30, 17, 0.42, 4), GOLD)


def clock():
    ticks = around(stroke("M0-27V-23", INK, 2.4), 12)
    dial = (
        shape(oval(48, 48, 32), CREAM)
        + ticks
        + stroke("M48 48V29", INK, 4.5)
        + stroke("M48 48L62 56", RED, 4.5)
        + dot(48, 48, 4, INK)
    )
    return solid(oval(48, 48, 41), GOLD) + dial


def sound():
    return solid("M10 36H26L50 15V81L26 60H10Z", GOLD, stroke("M26 36V60", "#B8681A", 2)) + rod(
        "M62 35Q71 48 62 61M73 22Q93 48 73 74", SKY, 5
    )


def done():
    return (
        solid(oval(48, 48, 41), GREEN, glint("M17 38Q22 22 36 16", 3.5, 0.6))
        + stroke("M28 50L43 65L69 34", edge(GREEN), 15)
        + stroke("M28 50L43 65L69 34", WHITE, 10)
    )


def leave():
    doorway = solid(rounded(12, 10, 52, 78, 4), DARK_WOOD) + fill(rounded(19, 17, 38, 70), "#FFE9A8")
    return (
        doorway
        + solid("M19 17L40 25V91L19 86Z", RED)
        + dot(35, 58, 2.4, GOLD)
        + solid("M48 43H68V30L92 52L68 74V61H48Z", "#6FD044")
    )


def training():
    board = solid("M48 10L92 30L48 50L4 30Z", "#4A4E8C")
    diploma = solid(rounded(12, 66, 72, 18, 8), PAPER) + solid(rounded(42, 64, 12, 22, 2), RED)
    return (
        turned(diploma, -6)
        + solid("M24 34V52Q48 66 72 52V34Z", "#3A3C70")
        + board
        + stroke("M48 29L82 35V44", GOLD, 2.4)
        + tassel(82, 43, 15, GOLD)
    )


def wage():
    bag = solid("M38 30C6 48 6 88 34 88H62C90 88 90 48 58 30L68 11Q48 17 28 11Z", RED)
    return bag + rod("M36 30H60", GOLD, 4) + turned(coin(), 0, 0.46, 48, 61)


def sprites():
    pictures = {
        "Staff": staff(),
        "Pantry": pantry(),
        "Gear": gear(),
        "Reports": reports(),
        "Town": town(),
        "Settings": settings(),
        "Turbo": turbo(),
        "Workshop": workshop(),
        "StaffMarket": staff_market(),
        "IngredientShop": ingredient_shop(),
        "PropsStore": props_store(),
        "CookingSchool": cooking_school(),
        "Cinema": cinema(),
        "Furniture": furniture(),
        "Floor": floor(),
        "Rotate": circling_arrows(SKY),
        "Refresh": circling_arrows("#6FD044"),
        "Sell": sell(),
        "Done": done(),
        "Exit": leave(),
        "Enlarge": enlarge(),
        "Melt": melt(),
        "Combine": combine(),
        "Clock": clock(),
        "Sound": sound(),
        "Music": note(),
        "Training": training(),
        "Wage": wage(),
        "Lantern": lantern(),
        "Waiter": serving_tray(),
        "Cashier": golden_abacus(),
        "Chef": turned(chef_hat(), 0, 1.1, 48, 72),
        "Greeter": folding_fan(),
    }
    return [icon("icon" + name, body, UI_DENSITY) for name, body in pictures.items()]
