#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace lk {

/// One cell of the block puzzle's grid, counted from the bottom left.
struct BSGridCellVO {
    /// The numbers name the tiles' pictures.
    enum Colour { COLOR_NONE, COLOR_BLUE, COLOR_YELLOW, COLOR_RED, COLOR_PINK, COLOR_ORANGE, COLOR_GREEN, COLOR_CYAN };

    bool isEmpty() const { return color == COLOR_NONE; }

    int x = 0;
    int y = 0;
    Colour color = COLOR_NONE;
};

/// A block to place: its tiles are offsets from the cell on which it is dropped.
struct BSBlockVO {
    BSGridCellVO::Colour color = BSGridCellVO::COLOR_NONE;
    std::vector<Vec2i> tiles;
};

} // namespace lk
