/*
 * Tests the rules of the 8 by 8 block grid without any view: the stock of shapes, where a block
 * fits, and how full lines are foretold and cleared. The fixture prepares a game, and the tests
 * fill the grid through playerDropBlock(). A drop only fills cells; clearFullLines() is a separate
 * call that empties the full lines and tells the listeners.
 */
#include "minigames/blockshift/BSBlockGameModel.h"
#include "minigames/blockshift/BSNotifyConsts.h"
#include "support/engine/EngineDriver.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

using enum BSGridCellVO::Colour;

class BlockRules : public testing::Test {
protected:
    BlockRules() { model.prepareGame(); }

    auto filledCells() const { return 64 - std::ranges::count_if(model.cells(), &BSGridCellVO::isEmpty); }

    const BSBlockVO single{COLOR_CYAN, {Vec2i{0, 0}}};
    EngineDriver driver;
    BSBlockGameModel model;
};

TEST(BlockShapes, EachColourHasItsShareOfTheThirtyEightEntries) {
    BSBlockConfigs configs;
    configs.buildConfigs();
    // Building a second time must start over, or every share below would double.
    configs.buildConfigs();

    std::vector<int> shares(8);
    for (const BSBlockVO& block : configs.tilesGroupList)
        ++shares.at(block.color);
    EXPECT_EQ(shares, (std::vector{0, 4, 8, 8, 8, 4, 4, 2}));
}

TEST_F(BlockRules, ABlockFitsOnlyOnFreeCellsOfTheGrid) {
    // Cells are offsets from the drop cell. Dropped at (5,6) this shape reaches x 7 and y 7, the
    // last ones on the grid; at (6,6) it would need x 8. At (3,3) it fits although that cell is
    // taken, because the shape has no (0,0).
    const BSBlockVO skew{COLOR_GREEN, {{0, 1}, {1, 1}, {1, 0}, {2, 0}}};
    model.playerDropBlock(single, 3, 3);

    const std::pair<Vec2i, bool> cases[]{{{5, 6}, true},   {{6, 6}, false}, {{5, 7}, false}, {{-1, 0}, false},
                                         {{0, -1}, false}, {{2, 3}, false}, {{3, 3}, true}};
    for (const auto& [cell, fits] : cases)
        EXPECT_EQ(model.canPlayerDropBlock(skew, cell.x, cell.y), fits) << cell.x << "," << cell.y;
}

TEST_F(BlockRules, ARowAndAColumnFilledTogetherBothClearAndNothingFalls) {
    // Fills row 3 except x 5 and 6, and column 5 except y 3, so that a bar of two completes both
    // lines.
    for (int i = 0; i < 8; ++i) {
        if (i != 5 && i != 6)
            model.playerDropBlock(single, i, 3);
        if (i != 3)
            model.playerDropBlock(single, 5, i);
    }
    model.playerDropBlock(single, 0, 4);
    const BSBlockVO bar{COLOR_ORANGE, {{0, 0}, {1, 0}}};
    const Object owner;
    std::string heard;
    BSNotifyConsts::rowFull.addListener(&owner, [&](int y) { heard += "row" + std::to_string(y); });
    BSNotifyConsts::colFull.addListener(&owner, [&](int x) { heard += "col" + std::to_string(x); });

    EXPECT_TRUE(model.predictClearLines(single, 6, 3).empty());
    EXPECT_TRUE(model.predictClearLines(bar, 7, 8).empty()) << "off the grid";
    const auto preview = model.predictClearLines(bar, 5, 3);
    EXPECT_EQ(preview.size(), 16U);
    // The crossing cell is listed once for its row and once for its column, which is how 15 cells
    // make 16 entries.
    EXPECT_EQ(std::ranges::count(preview, model.getCell(5, 3)), 2);

    model.playerDropBlock(bar, 5, 3);
    EXPECT_EQ(filledCells(), 16);
    model.clearFullLines();
    EXPECT_EQ(heard, "row3col5");
    // Of 16 filled cells 8 + 8 - 1 = 15 go, leaving the one at (0,4) where it was.
    EXPECT_EQ(filledCells(), 1);
    EXPECT_EQ(model.getCell(0, 4)->color, COLOR_CYAN);
}

} // namespace
} // namespace lk
