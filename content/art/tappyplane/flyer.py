"""The flying game's moving things."""

from kit import *
from kit.flyer import flyer, propeller
from kit.motifs import *


def star():
    eye = fill(oval(-7.5, 0, 2.4, 3.4), INK) + fill(oval(-13, 6, 3.6, 2.2), ROSE, 0.45)
    face = both_sides(eye, 0) + stroke("M-4 6q4 5 8 0", INK, 1.8) + glint("M-5-13L-1-22", 3)
    outline = star_path(0, 2, 34, 0.56)
    body = stroke(outline, "#9A5616", 8) + stroke(outline, "#F7B52C", 4) + gradient(outline, "#FFF3A0", "#FFC935")
    return glow(0, 0, 62, 62, "#FFF6B0", 0.95) + body + face + twinkle(33, -28, 8) + twinkle(-36, 22, 5)


def flash():
    sparks = around(shape(star_path(0, -46, 11), "#FFE14D", 1.6, "#D9701A"), 6, 0, 0) + around(dot(0, -36, 4, WHITE), 6, 0, 0, 30)
    return glow(0, 0, 44, 44, WHITE, 0.9) + sparks


def centred(name, width, height, body):
    return Sprite(name, width, height, place(body, width / 2, height / 2), density=2)


def sprites():
    yield centred("plane", 160, 128, flyer())
    yield centred("propeller", 24, 68, propeller())
    yield centred("puff", 128, 56, cloud(-24, 6, 1.45, WHITE))
    yield centred("star", 128, 128, star())
    yield centred("flash", 128, 128, flash())
