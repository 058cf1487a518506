"""What marks things in the room: the selected tile, its facing, and a fine dish."""

from kit import *
from kit.iso import on_top, world_sprite


def glint(x, y, size):
    star = "M0 -10Q1.5 -1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5 -10 0Q-1.5 -1.5 0 -10Z"
    return place(glow(0, 0, 12, 12, "#FFE066", 0.8) + shape(star, CREAM, 1.1, "#F0A41E"), x, y, size / 10)


def sprites():
    square = rounded(-32, -32, 64, 64, 7)
    yield world_sprite(
        "highlight", on_top(fill(square, WHITE, 0.6) + stroke(square, WHITE, 4), 0.5, 0.5), 70, 68, 70, 4
    )
    arrow = cel("M42 -6h12v-9l18 15l-18 15v-9h-12Z", "#FFD84A", nudge=(0, -2), width=1.8)
    for name, angle in (("TR", 0), ("BR", 90), ("BL", 180), ("TL", 270)):
        yield world_sprite(f"arrow{name}", on_top(place(arrow, angle=angle), 0.5, 0.5), 80, 76, 80, 12)
    stars = glint(-30, -30, 10) + glint(27, -44, 13) + glint(-8, -56, 7) + glint(36, -12, 7)
    yield world_sprite("sparkle", stars, 46, 68, 48, 0, 2)
