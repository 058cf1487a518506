#!/usr/bin/env python3
"""Lays out content/maps/town.toml round the room of each level: draw_maps.py OUT_DIR"""

import json
import math
import random
import sys
import tomllib
from functools import cache
from pathlib import Path

sys.dont_write_bytecode = True
from draw_art import modules

DESCRIPTION = Path(__file__).resolve().parent.parent / "content" / "maps" / "town.toml"
ROOM_X, ROOM_Y = 14, 13
DOOR = (ROOM_X - 2, ROOM_Y + 5)
TOWN_FUNCTIONS = range(1, 7)
PIXELS_PER_UNIT = 128
ORDER_PER_STEP = 20
PILLAR_SPACING = 3
# The fence hides the feet of someone inside it, even half a step nearer.
FENCE_BIAS = 15
END_PILLAR_BIAS = 5
# A pillar covers the seam between two wall segments, the nearer of which is one step ahead of it.
PILLAR_BIAS = ORDER_PER_STEP + 1


class MapError(Exception):
    pass


def world(x, y):
    return (x - y) / 2, (x + y) / 4


def tiles(x, y, width, height):
    """The tiles that a rectangle touches."""
    columns = range(math.floor(x), math.ceil(x + width))
    return [(i, j) for i in columns for j in range(math.floor(y), math.ceil(y + height))]


@cache
def roll(*place):
    """A random number below 1 that is tied to a place, so that scenery stays put from level to level."""
    return random.Random(repr(place)).random()


def pick(names, *place):
    return names[int(roll(*place) * len(names))]


class Town:
    """One level's map while it is being laid out."""

    def __init__(self, description, art, level):
        self.description, self.art = description, art
        width, height = 8 + level // 2, 8 + (level - 1) // 2
        self.far = far_x, far_y = ROOM_X + width, ROOM_Y + height
        # The camera starts on the grid's middle tile, which has to be level with the room's.
        self.size = 2 * math.ceil((ROOM_X + ROOM_Y + far_x + far_y) / 4) + 1
        self.anchors = dict(near=(ROOM_X, ROOM_Y), left=(ROOM_X, far_y), right=(far_x, ROOM_Y), far=self.far, door=DOOR)
        self.room = set(tiles(ROOM_X, ROOM_Y, width, height))
        self.walls = set(tiles(ROOM_X, far_y, width, 1) + tiles(far_x, ROOM_Y, 1, height))
        first, last = description["street"]["x"]
        self.street_columns = range(first, last + 1)
        distance = description["street"]["spawnDistance"]
        self.spawns = {(x, DOOR[1] + side * distance) for x in self.street_columns[1:] for side in (-1, 1)}
        around = tiles(-self.size, -self.size, 3 * self.size, 3 * self.size)
        self.visible_tiles = [tile for tile in around if self.in_view(*tile)]
        self.obstacles = set()
        self.taken = self.room | self.walls
        # World points that scattered scenery must leave in view.
        self.sights = [world(x + 0.5, y + 0.5) for x, y in sorted(self.room)]
        self.sights += [world(DOOR[0], DOOR[1] + step) for step in range(2 - distance, distance)]
        self.sprites, self.ground, self.props, self.buildings = [], [], [], []

    def build(self):
        self.scatter_ground()
        self.pave()
        self.enclose()
        self.place_buildings()
        self.place_scenery()
        self.scatter_props()
        self.check()
        lists = dict(sprites=self.sprites, ground=self.ground, props=self.props, buildings=self.buildings)
        return dict(size=self.size, info=self.info(), **lists)

    def picture(self, name):
        if name not in self.art:
            raise MapError(f"there is no sprite {name}")
        return self.art[name]

    def sprite(self, name):
        if self.picture(name).name not in self.sprites:
            self.sprites.append(name)
        return self.sprites.index(name)

    def locate(self, anchor, x, y):
        if anchor not in self.anchors:
            raise MapError(f"there is no anchor {anchor}")
        return round(self.anchors[anchor][0] + x, 2), round(self.anchors[anchor][1] + y, 2)

    def area(self, rectangles):
        return {
            tile for place, size in rectangles for tile in tiles(*self.locate(*place), *size) if self.in_view(*tile)
        }

    def footprint(self, name):
        return self.description["footprints"].get(name, (1, 1))

    def in_view(self, x, y, margin=1):
        """Whether the camera, which keeps to the grid's bounding rectangle, can come near a place."""
        across, up = world(x, y)
        return abs(across) < self.size / 2 + margin and -2 * margin < up < self.size / 2 + 0.25

    def lay(self, name, x, y):
        self.ground.append([self.sprite(name), x, y])

    def stand(self, name, x, y, bias=0, mirrored=False):
        self.props.append([self.sprite(name), float(x), float(y), bias, int(mirrored)])

    def occupy(self, name, x, y):
        """Blocks a footprint, and returns the bias that sorts its picture by its middle."""
        width, height = self.footprint(name)
        self.obstacles.update(tiles(x, y, width, height))
        self.taken.update(tiles(x, y, width, height))
        return -round(ORDER_PER_STEP * max(0, width + height - 2) / 2)

    def pave(self):
        street, lanes = self.description["street"], self.description["lanes"]
        forecourt = tiles(ROOM_X - 1, ROOM_Y - 1, 1, self.far[1] - ROOM_Y + 2)
        paved = {tile for tile in self.visible_tiles if tile[0] in self.street_columns} | set(forecourt)
        stones = self.area(lanes["runs"])
        for names, area in ((lanes["tiles"], stones - paved), (street["tiles"], paved)):
            for tile in sorted(area):
                self.lay(pick(names, *tile), *tile)
        for x, y in sorted(paved, reverse=True):
            for side in (-1, 1):
                if (x + side, y) not in paved and x + side < ROOM_X and (x + side, y) not in stones:
                    self.lay("kerb", x + max(side, 0), y)
        self.taken |= paved | stones

    def enclose(self):
        """Fences the near sides but for the way in, and raises the pillars of the far ones."""
        far_x, far_y = self.far
        fence = tiles(ROOM_X - 1, ROOM_Y - 1, 1, far_y - ROOM_Y + 2) + tiles(ROOM_X, ROOM_Y - 1, far_x - ROOM_X + 1, 1)
        self.obstacles |= {*fence, self.far} - {(ROOM_X - 1, DOOR[1])}
        self.taken |= self.obstacles
        for y in range(ROOM_Y, far_y):
            if y != DOOR[1]:
                self.stand("fence", ROOM_X, y, FENCE_BIAS)
        for x in range(ROOM_X, far_x):
            self.stand("fence", x, ROOM_Y, FENCE_BIAS, mirrored=True)
        self.stand("fenceCorner", ROOM_X, ROOM_Y, FENCE_BIAS + 1)
        self.lay("doorstep", ROOM_X - 1, DOOR[1])
        self.stand("gateLamp", ROOM_X - 0.2, DOOR[1] + 1.2, FENCE_BIAS + 1)
        self.stand("gateLamp", ROOM_X - 0.2, DOOR[1] - 0.2, FENCE_BIAS + 1 + ORDER_PER_STEP // 2)
        self.stand("cornerPillar", far_x, far_y, PILLAR_BIAS)
        self.stand("endPillar", ROOM_X, far_y, END_PILLAR_BIAS)
        self.stand("endPillar", far_x, ROOM_Y, END_PILLAR_BIAS, mirrored=True)
        for x in range(far_x - PILLAR_SPACING, ROOM_X + 1, -PILLAR_SPACING):
            self.stand("pillar", x, far_y, PILLAR_BIAS)
        for y in range(far_y - PILLAR_SPACING, ROOM_Y + 1, -PILLAR_SPACING):
            self.stand("pillar", far_x, y, PILLAR_BIAS, mirrored=True)

    def place_buildings(self):
        for name, building in self.description["buildings"].items():
            x, y = self.locate(*building["place"])
            sprite = self.sprite(name)
            self.occupy(name, x, y)
            outline = self.outline(name)
            self.buildings.append(
                dict(sprite=sprite, x=float(x), y=float(y), function=building["function"], outline=outline)
            )
            across, up = world(x, y)
            self.sights += [(across + side, up + 0.5 + abs(side) / 2) for side in (-1, 0, 1)]

    def outline(self, name):
        """The hexagon of a block on the building's footprint, as tall as its picture."""
        width, height = self.footprint(name)
        top = self.picture(name).pivot[1] / PIXELS_PER_UNIT
        eaves = top - (width + height) / 4
        corners = [(0, 0), (width / 2, width / 4), (width / 2, width / 4 + eaves), ((width - height) / 2, top)]
        corners += [(-height / 2, height / 4 + eaves), (-height / 2, height / 4)]
        return [[round(x, 2), round(y, 2)] for x, y in corners]

    def placed(self, section):
        for anchor, things in self.description[section].items():
            for name, x, y in things:
                yield name, *self.locate(anchor, x, y)

    def place_scenery(self):
        for name, x, y in self.placed("ground"):
            self.lay(name, x, y)
            self.occupy(name, x, y)
            self.sights.append(world(x + self.footprint(name)[0] / 2, y + self.footprint(name)[1] / 2))
        for name, x, y in self.placed("props"):
            self.stand(name, x, y, self.occupy(name, x, y))
            self.sights.append(world(x + 0.6, y + 0.6))

    def scattered(self, layer):
        """Candidates for each scatter rule of a layer: the rule, a sprite and a place."""
        for number, rule in enumerate(self.description["scatter"][layer]):
            for x, y in self.visible_tiles:
                if roll(layer, number, x, y) < rule["chance"]:
                    yield rule, pick(rule["sprites"], number, x, y), x, y

    def scatter_ground(self):
        for _, name, x, y in self.scattered("ground"):
            if (x, y) not in self.room:
                self.lay(name, x, y)

    def scatter_props(self):
        self.taken |= self.area(self.description["clearings"])
        for rule, name, x, y in self.scattered("props"):
            gap, (width, height) = rule["gap"], self.footprint(name)
            needed = tiles(x - gap, y - gap, width + 2 * gap, height + 2 * gap)
            if self.taken.isdisjoint(needed) and not self.hides(name, x, y):
                self.stand(name, x, y, self.occupy(name, x, y))
                if width > 1:
                    self.sights.append(world(x + 1, y + 1))

    def hides(self, name, x, y):
        picture, (across, up) = self.picture(name), world(x, y)
        left, top = (reach / PIXELS_PER_UNIT for reach in picture.pivot)
        right = picture.width / PIXELS_PER_UNIT - left
        return any(-left < sight[0] - across < right and 0 < sight[1] - up < top for sight in self.sights)

    def reachable(self, start, blocked):
        seen, open_tiles = {start}, [start]
        while open_tiles:
            x, y = open_tiles.pop()
            for tile in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if tile not in seen and tile not in blocked and 0 <= min(tile) and max(tile) < self.size:
                    seen.add(tile)
                    open_tiles.append(tile)
        return seen

    def check(self):
        if inside := self.obstacles & self.room:
            raise MapError(f"an obstacle lies inside the room, at {min(inside)}")
        blocked = self.obstacles | self.walls
        if DOOR in blocked:
            raise MapError("an obstacle lies on the door")
        if cut_off := (self.spawns | self.room) - self.reachable(DOOR, blocked):
            raise MapError(f"no way leads from {min(cut_off)} to the door")
        if missing := set(TOWN_FUNCTIONS) - {b["function"] for b in self.buildings if self.in_view(b["x"], b["y"], 0)}:
            raise MapError(f"no building in view has the function {min(missing)}")

    def info(self):
        kinds = (("r", self.room), ("w", self.walls), ("d", {DOOR}), ("s", self.spawns), ("#", self.obstacles))
        marks = {tile: mark for mark, area in reversed(kinds) for tile in area}
        return ["".join(marks.get((x, y), ".") for x in range(self.size)) for y in range(self.size)]


def read_description():
    return tomllib.loads(DESCRIPTION.read_text(encoding="utf-8"))


def read_art():
    return {str(sprite.name): sprite for _, sprites in modules("scene") for sprite in sprites}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    directory = Path(sys.argv[1])
    directory.mkdir(parents=True, exist_ok=True)
    description, art = read_description(), read_art()
    for level in range(1, description["levels"] + 1):
        try:
            town = Town(description, art, level).build()
        except MapError as error:
            sys.exit(f"content/maps/{DESCRIPTION.name}: level {level}: {error}")
        (directory / f"town{level:02}.json").write_text(json.dumps(town, separators=(",", ":")))


if __name__ == "__main__":
    main()
