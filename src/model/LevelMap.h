#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace lk {

enum class MapTileInfoType : std::uint8_t { none = 0, spawn = 1, exit = 2, door = 3, wall = 4, diner = 5, obs = 6 };

/// What each tile of a map means to the rules.
struct MapInfoLayer {
    Vec2i size{};
    /// Row after row, from y = 0.
    std::vector<MapTileInfoType> cells;

    [[nodiscard]] MapTileInfoType at(int x, int y) const { return cells[y * size.x + x]; }
};

/// A flat picture under everything else. It may lie outside the grid.
struct MapGround {
    /// A position in LevelMap::sprites, here and below.
    int sprite = 0;
    Vec2 tile{};
};

/// A standing picture, sorted with the people.
struct MapProp {
    int sprite = 0;
    Vec2 tile{};
    int orderBias = 0;
    bool isMirrored = false;
};

/// A standing picture that takes taps.
struct MapBuilding {
    int sprite = 0;
    Vec2 tile{};
    /// A TownFunction other than none.
    int function = 0;
    /// The tappable polygon, in world units from the origin.
    std::vector<Vec2> outline;
};

/// The town around the restaurant of one level, as docs/assets.md describes its file.
struct LevelMap {
    MapInfoLayer info;
    /// Names in the scene atlas.
    std::vector<std::string> sprites;
    std::vector<MapGround> ground;
    std::vector<MapProp> props;
    std::vector<MapBuilding> buildings;

    /// Throws unless the text is a whole map, with a restaurant, somewhere to arrive and no dangling sprite.
    static LevelMap parse(std::string_view json);
};

} // namespace lk
