"""Praise for a long chain, without words: a steamed bun that grows more delighted with every star."""

from kit import *
from kit.motifs import *

WIDTH, HEIGHT = 280, 176
SMILE = stroke("M-7 14Q0 22 7 14", INK, 3)
LAUGH = shape("M-11 12H11Q10 29 0 29Q-10 29-11 12Z", "#B9332A", 2.4, INK) + fill(oval(0, 24, 6, 3.5), BLOSSOM)
OPEN_EYE = fill(oval(-19, 6, 4.6, 6), INK) + dot(-20.4, 3.6, 1.8, WHITE)
HAPPY_EYE = stroke("M-26 8Q-19-2-12 8", INK, 3.6)
STAR_EYE = shape(star_path(-20, 4, 11), GOLD, 2, INK)


def bun(eye, mouth):
    pleats = stroke("M0-38Q-16-28-22-16M0-38Q-6-26-7-14M0-38Q6-26 7-14M0-38Q16-28 22-16", "#DDBD98", 2.2)
    looks = both_sides(eye + fill(oval(-32, 18, 8, 5), ROSE, 0.4), 0) + mouth
    outline = "M0-44Q8-42 14-35C56-22 62 38 24 40H-24C-62 38-56-22-14-35Q-8-42 0-44Z"
    hands = both_sides(shape(oval(-53, -4, 9, 11), CREAM, 2), 0)
    return hands + cel(outline, CREAM, pleats + looks, shadow="#F0D2B0")


def crown():
    points = solid("M-20 0L-26-24L-11-14L0-30L11-14L26-24L20 0Z", GOLD) + bead(0, -8, 4, RED)
    return place(points, 6, -33, angle=10)


def star(x, y, radius, angle):
    return place(solid(star_path(0, 0, radius), GOLD, glint(f"M{-radius / 5} {-radius / 4}l3-7", 2.5)), x, y, 1, angle)


def praise(colour, figure, stars):
    rays = shape(star_path(0, 0, 82, 0.76, 14), colour, 3) + fill(star_path(0, 0, 68, 0.78, 14), light(colour, 0.4))
    sparks = both_sides(twinkle(-92, -50, 12) + twinkle(-122, -14, 7, "#FFE27A"), 0)
    room = tag("path", d=rounded(-70, -70, 140, 140), fill="none")
    front = silhouette(room + place(figure, 0, -6) + "".join(star(*spot) for spot in stars), 1.4)
    return place(rays + sparks + front, WIDTH / 2, HEIGHT / 2)


def pair(x, y, radius, angle):
    return [(-x, y, radius, -angle), (x, y, radius, angle)]


def sprites():
    levels = (
        (GREEN, bun(OPEN_EYE, SMILE), [(0, 56, 27, 0)]),
        (SKY, bun(HAPPY_EYE, SMILE), pair(32, 54, 28, 10)),
        (VIOLET, bun(HAPPY_EYE, LAUGH), pair(56, 46, 27, 16) + [(0, 58, 28, 0)]),
        (RED, bun(STAR_EYE, LAUGH) + crown(), pair(102, 24, 25, 28) + pair(56, 48, 27, 16) + [(0, 59, 28, 0)]),
    )
    for length, level in enumerate(levels, 5):
        yield Sprite(f"goodText{length}", WIDTH, HEIGHT, praise(*level), density=1.6)
    dashes = around(twinkle(0, -52, 9, "#FFE27A"), 8, 62, 62)
    ring = oval(62, 62, 52)
    yield picture("itemRing", 124, 124, stroke(ring, GOLD, 9, 0.35) + stroke(ring, CREAM, 2.5) + dashes)
    ray = gradient("M0 0L-17-100H17Z", "#F7BF3C00", GOLD, GOLD)
    yield Sprite("rays", 200, 200, around(ray, 12, 100, 100) + glow(100, 100, 70, 70, WHITE, 0.9), density=1.6)
