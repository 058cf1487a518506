"""What the town's shops and stalls put on show, each drawn round (0, 0)."""

from .iso import ball, drum, hoop
from .palette import CREAM, DARK_WOOD, PAPER, RED, WHITE, shade
from .svg import cel, fill, oval, place, shape, stroke


def basket(goods, radius=19):
    weave = hoop(radius, 5, shade("#DDAE62"), 1.2) + hoop(radius, 10, shade("#DDAE62"), 1.2)
    heap = "".join(
        place(goods, x * radius, y * radius - 17) for x, y in ((0, -0.35), (-0.48, -0.08), (0.48, -0.08), (0, 0.16))
    )
    return drum(radius, 0, 14, "#DDAE62", side=weave, top_colour=DARK_WOOD, foot=radius - 3) + heap


CABBAGE = cel(oval(0, -2, 9), "#74C24A", stroke("M0 7V-6M0 3l-5 -5M0 1l5 -5", "#DDF2B4", 1.4), (-2, -2), 1.5)
ORANGE = ball(0, 0, 7.5, "#F79428") + fill(oval(1, -6, 3, 1.6), "#3E8E3A")
CHILLI = shape("M-7 -7q9 -2 10 6q1 6 6 9q-14 1 -16 -15Z", RED, 1.4) + stroke("M-6 -7l-2 -4", "#3E8E3A", 2.4)
EGG = cel(oval(0, -1, 6.5, 8), CREAM, "", (-2, -2), 1.3)
BUN = cel(
    "M-11 3q-1 -11 11 -15q12 4 11 15q-11 7 -22 0Z",
    CREAM,
    stroke("M0 -11l-5 7M0 -11v8M0 -11l5 7", "#D9C4A8", 1),
    (-2, -2),
    1.2,
)


def steamer(radius, tiers):
    body = "".join(
        drum(
            radius,
            i * radius * 0.42,
            (i + 1) * radius * 0.42,
            "#E4B766",
            side=hoop(radius, (i + 0.3) * radius * 0.42, "#B9853F"),
            top=fill(oval(0, 0, radius * 0.86), "#A8763A"),
        )
        for i in range(tiers)
    )
    return body + "".join(
        place(BUN, x * radius, (y - tiers * 0.42) * radius, radius / 25)
        for x, y in ((0, -0.22), (-0.42, 0.05), (0.42, 0.05))
    )


def steam(x, y, scale=1):
    puffs = oval(0, 0, 7) + oval(-6, -12, 11) + oval(6, -20, 12) + oval(-3, -33, 9) + oval(9, -48, 4)
    return place(fill(puffs, WHITE, 0.8), x, y, scale)


def parasol(radius, colour):
    """An open paper umbrella, with the middle of its rim on (0, 0)."""
    apex = f"M0 {-radius * 0.62}"
    canopy = f"M{-radius} 0Q{-radius * 0.6} {-radius * 0.5} 0 {-radius * 0.62}Q{radius * 0.6} {-radius * 0.5} {radius} 0A{radius} {radius * 0.36} 0 0 1 {-radius} 0Z"
    ribs = "".join(
        f"{apex}Q{k * radius * 0.7} {-radius * 0.3} {k * radius * 1.1} {radius * 0.4}"
        for k in (-0.95, -0.6, -0.2, 0.2, 0.6, 0.95)
    )
    details = stroke(ribs, shade(colour, 0.35), 1.3) + stroke(
        oval(0, -radius * 0.5, radius * 0.42, radius * 0.2), PAPER, radius * 0.08
    )
    return cel(canopy, colour, details) + ball(0, -radius * 0.64, 3.5, DARK_WOOD)
