/*
 * Fills the list from which the block puzzle draws its blocks. A shape's weight is the number of
 * copies of it in the list, so a random pick needs no arithmetic with weights. The weights add up
 * to 38, of which the square has 8.
 */
#include "minigames/blockshift/BSBlockConfigs.h"

namespace lk {

void BSBlockConfigs::buildConfigs() {
    using enum BSGridCellVO::Colour;
    const auto add = [this](int weight, BSGridCellVO::Colour color, const std::vector<Vec2i>& tiles) {
        tilesGroupList.insert(tilesGroupList.end(), weight, BSBlockVO{color, tiles});
    };
    // The model builds the list anew for each game; without this the copies would pile up.
    tilesGroupList.clear();

    // The square
    add(8, COLOR_RED, {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    // Skews
    add(1, COLOR_GREEN, {{0, 0}, {0, 1}, {1, 1}, {1, 2}});
    // The cell at {0, 0} may stay free, as it does here, but each shape touches row 0 and column
    // 0. BSBlockView relies on that when it takes the largest offset plus one as the block's size.
    add(1, COLOR_GREEN, {{0, 1}, {1, 1}, {1, 0}, {2, 0}});
    add(1, COLOR_GREEN, {{0, 1}, {0, 2}, {1, 0}, {1, 1}});
    add(1, COLOR_GREEN, {{0, 0}, {1, 0}, {1, 1}, {2, 1}});
    // Ls
    add(1, COLOR_PINK, {{0, 0}, {0, 1}, {0, 2}, {1, 2}});
    add(1, COLOR_PINK, {{0, 0}, {1, 0}, {2, 0}, {0, 1}});
    add(1, COLOR_PINK, {{0, 0}, {1, 0}, {1, 1}, {1, 2}});
    add(1, COLOR_PINK, {{0, 1}, {1, 1}, {2, 1}, {2, 0}});
    add(1, COLOR_PINK, {{0, 2}, {1, 0}, {1, 1}, {1, 2}});
    add(1, COLOR_PINK, {{0, 1}, {1, 1}, {2, 1}, {0, 0}});
    add(1, COLOR_PINK, {{0, 0}, {0, 1}, {0, 2}, {1, 0}});
    add(1, COLOR_PINK, {{0, 0}, {1, 0}, {2, 0}, {2, 1}});
    // Ts
    add(1, COLOR_BLUE, {{0, 0}, {1, 0}, {2, 0}, {1, 1}});
    add(1, COLOR_BLUE, {{0, 1}, {0, 2}, {0, 0}, {1, 1}});
    add(1, COLOR_BLUE, {{0, 1}, {1, 1}, {2, 1}, {1, 0}});
    add(1, COLOR_BLUE, {{0, 1}, {1, 0}, {1, 1}, {1, 2}});
    // Bars
    add(4, COLOR_YELLOW, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    add(4, COLOR_YELLOW, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    add(2, COLOR_ORANGE, {{0, 0}, {0, 1}});
    add(2, COLOR_ORANGE, {{0, 0}, {1, 0}});
    add(2, COLOR_CYAN, {Vec2i{0, 0}});
}

} // namespace lk
