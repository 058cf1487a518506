"""The floor tiles. Each pattern is drawn flat on a square around (0, 0) and repeats without a seam."""

from kit import *
from kit.iso import on_top, world_sprite

SQUARE = rounded(-34, -34, 68, 68)


def four_ways(content):
    return "".join(place(content, angle=90 * turn) for turn in range(4))


def slab(x, y, width, height, colour):
    face = fill(rounded(x + 0.6, y + 0.6, width - 1.2, height - 1.2, 2), colour)
    return face + stroke(f"M{x + 2} {y + height - 3}V{y + 2}H{x + width - 3}", light(colour, 0.45), 1.1)


def sand_tile():
    body = fill(SQUARE, "#D6AA6C") + slab(-32, -32, 64, 64, FLOOR)
    body += fill(rounded(-22, -22, 44, 44, 5), "#F4D397") + stroke(rounded(-22, -22, 44, 44, 5), "#EAC486", 1.2)
    return body + place(four_ways(fill("M1 0Q8 -7 14 0Q8 7 1 0Z", "#E9C182")), angle=45) + fill(oval(0, 0, 2.2), FLOOR)


def grey_brick():
    body = fill(SQUARE, "#9C9A98")
    for turn, tones in enumerate((("#C4C3BE", "#B9BAB8"), ("#CCC9C0", "#BFBEB9")) * 2):
        body += place(slab(0, 0, 32, 16, tones[0]) + slab(0, 16, 32, 16, tones[1]), angle=90 * turn)
    return body


def pine_boards():
    body = fill(SQUARE, "#BC8650")
    for row, (tone, joint) in enumerate((("#EBBE7E", -18), ("#E3B06E", 12), ("#EFC68A", -4), ("#E6B674", 24))):
        y = row * 16 - 32
        body += fill(rounded(-34, y + 0.6, 68, 14.8), tone) + stroke(f"M{joint} {y + 1}v14", "#BC8650", 1.1)
        body += stroke(f"M{-joint - 9} {y + 6}q8 -2 17 0m-12 4h15", "#D29D5E", 0.9)
        body += fill(oval(joint + 3, y + 4, 0.9) + oval(joint + 3, y + 12, 0.9), "#A87242")
    return body


def bamboo_mat():
    body = fill(SQUARE, "#AFA65C")
    for turn in range(4):
        tone = ("#DEDA92", "#CFD083")[turn % 2]
        body += place("".join(slab(0, strip * 8, 32, 8, tone) for strip in range(4)), angle=90 * turn)
    return body


def blue_and_white():
    blue = "#6F9AD2"
    corner = fill(oval(32, 32, 12), blue) + stroke(oval(32, 32, 16), blue, 1.2) + fill(oval(32, 32, 5), CREAM)
    petal = fill("M3 0Q12 -9 21 0Q12 9 3 0Z", blue) + place(fill(oval(13, 0, 4, 2), "#A9C4E6"), angle=45)
    body = fill(SQUARE, "#F4F4EC") + four_ways(corner + petal) + fill(oval(0, 0, 2.5), BLUE)
    return body + stroke(rounded(-32, -32, 64, 64), "#C3CEDA", 1.2)


def red_carpet():
    thread = "#E9A04E"
    cloud = stroke("M7 0q3 -8 9 -4q5 4 0 8q-6 4 -9 -4", thread, 1.5) + fill(oval(32, 32, 5), thread)
    field = fill("M0 -32L32 0L0 32L-32 0Z", "#CF4E3E") + stroke("M0 -32L32 0L0 32L-32 0Z", "#DE7448", 1.4)
    return fill(SQUARE, "#C14238") + field + four_ways(cloud) + fill(oval(0, 0, 3), GOLD)


def jade_and_gold():
    veins = stroke("M-28 -8q12 2 18 -8t16 -11M4 28q4 -12 14 -12t10 -8", "#B5E4CE", 1.4)
    fret = stroke("M14 25H25V14M19 20h1v-1", "#F3D272", 1.8) + fill("M32 25L25 32L32 39L39 32Z", GOLD)
    lotus = four_ways(shape("M2 0Q9 -7 16 0Q9 7 2 0Z", "#F7D877", 0.8, "#C9A040"))
    body = fill(SQUARE, "#E7BE55") + slab(-31, -31, 62, 62, "#7CC7A8") + veins + fill(oval(0, 0, 19), "#68BA99")
    return body + four_ways(fret) + place(lotus, scale=0.8, angle=45) + lotus + fill(oval(0, 0, 3), CREAM)


def sprites():
    patterns = (sand_tile, grey_brick, pine_boards, bamboo_mat, blue_and_white, red_carpet, jade_and_gold)
    for number, pattern in enumerate(patterns, 15001):
        # Beyond its own square a tile shows its neighbours' pattern, so overlaps cannot be seen.
        own = clip(rounded(-32.5, -32.5, 65, 65), pattern())
        around = "".join(place(own, x * 64, y * 64) for x in (-1, 0, 1) for y in (-1, 0, 1) if x or y)
        yield world_sprite(number, on_top(clip(SQUARE, around + own), 0.5, 0.5), 70, 68, 70, 4, density=2)
