"""The game's colours: a warm room in cool surroundings, lit from the upper left."""

INK = "#3B1D16"
LACQUER = "#35191A"
DARK_WOOD = "#8A4A2A"
WOOD = "#C9803F"
FLOOR = "#F8DCA4"
PAPER = "#FFF3D6"
SKIN = "#FFDCB8"
GOLD = "#F7BF3C"
RED = "#D9402F"
BLOSSOM = "#F79AB0"
BLUE = "#4A7FC4"
ROOF = "#4F7F92"
JADE = "#3FAE8C"
STONE = "#C9C3B4"
LAWN = "#7DA916"
PLUM = "#5A2346"
CREAM = "#FFFBEA"
WHITE = "#FFFFFF"


def mix(colour, other, amount):
    """`colour` moved towards `other` by `amount`, from 0 to 1."""
    channels = (
        round(int(colour[i : i + 2], 16) * (1 - amount) + int(other[i : i + 2], 16) * amount)
        for i in (1, 3, 5)
    )
    return "#" + "".join(f"{channel:02X}" for channel in channels)


def shade(colour, amount=0.24):
    """Shadows lean plum."""
    return mix(colour, PLUM, amount)


def light(colour, amount=0.3):
    """Highlights lean cream."""
    return mix(colour, CREAM, amount)


def edge(colour, amount=0.62):
    """The outline of a fill: darkened towards ink, never black."""
    return mix(colour, INK, amount)
