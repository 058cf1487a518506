"""What shows the player how to fly."""

from kit import *
from kit.flyer import flyer, propeller
from kit.motifs import *

ARROW = "M0-18L21 4H9V18H-9V4H-21Z"


def sprites():
    yield picture("flyer", 112, 88, place(flyer() + place(propeller(), 60), 58, 46, 0.74))
    yield picture("arrowUp", 52, 44, place(solid(ARROW, GREEN), 26, 22))
    yield picture("arrowDive", 52, 44, place(solid(ARROW, ORANGE), 26, 22, angle=180))
    yield picture("ripple", 72, 72, fill(oval(36, 36, 22), GOLD, 0.6) + stroke(oval(36, 36, 32), GOLD, 4))
