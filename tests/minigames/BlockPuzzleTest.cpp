/*
 * Plays the block puzzle by touch and compares what the screen shows with the model behind it.
 * After begin() has closed the welcome window, a move is chosen by bestMove(), carried over its
 * cell by hold() and completed by a release. Forty blocks win, so the tests that need a win place
 * 39 and keep the last one under the finger. Both puzzle() and model() go through the current
 * controller and need an open game.
 */
#include "engine/gui/Widget.h"
#include "minigames/blockshift/BSBlockView.h"
#include "minigames/blockshift/BSGridCellView.h"
#include "minigames/blockshift/BSMainController.h"
#include "support/app/BoardPlayers.h"
#include "support/app/MinigameDriver.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

using namespace BlockPlayer;

constexpr int kChef = 3;

class BlockPuzzle : public testing::Test {
protected:
    void begin() {
        game.startMission("BlockShift");
        game.tap("yesBtn").waitForWindows();
    }

    void drop(const Move& move) {
        hold(game, move);
        game.release();
        // Gives the drop time to play out before the next move is chosen from the board and slots.
        game.run(0.5);
    }

    /// Leaves the last block held over its cell.
    void playUpToTheLastDrop() {
        for (int placed = 0; placed < 39; ++placed) {
            ASSERT_EQ(model().numBlocksPlaced(), placed);
            // Five blocks are on offer until fewer remain: with 35 placed there are still 5, with
            // 36 placed 4, and before the 39th drop 2.
            EXPECT_EQ(std::ssize(puzzle().blockLayer().children()), std::min(5, 40 - placed));
            drop(bestMove().value());
        }
        hold(game, bestMove().value());
    }

    static int highlightedCells() {
        return static_cast<int>(std::ranges::count_if(
            model().cells(), [](const BSGridCellVO& cell) { return puzzle().getCell(cell.x, cell.y).isShowHover(); }));
    }

    static BSMainController& puzzle() { return *BSMainController::instance(); }
    static const BSBlockGameModel& model() { return puzzle().model(); }

    MinigameDriver game;
};

TEST_F(BlockPuzzle, TheFortiethBlockWinsAndAQuitDuringTheClearingIsIgnored) {
    begin();
    playUpToTheLastDrop();
    EXPECT_FALSE(puzzle().isSettled());

    game.release();
    // Comes straight after the release with no time run in between, so it falls into the clearing.
    // A quit that got through would open the window with cancelBtn.
    game.tapAt(game.find("quitBtn")->globalBounds().center());

    EXPECT_FALSE(game.sees("cancelBtn"));
    game.expectReturn(true);
    EXPECT_EQ(game.timesHeard("gem_win"), 1);
}

TEST_F(BlockPuzzle, AChefIsTrainedByWinningIt) {
    game.startTraining(kChef);
    game.run(1.1);
    game.tap("yesBtn").waitForWindows();
    playUpToTheLastDrop();
    game.release();

    game.expectReturn(true);
    EXPECT_TRUE(game.sees("okBtn")) << "the chef should be giving thanks";
}

TEST_F(BlockPuzzle, AHeldBlockPreviewsTheLinesThatItWouldClear) {
    begin();
    const auto linesOf = [](const Move& move) {
        return model().predictClearLines(blockIn(move.slot)->vo(), move.cell.x, move.cell.y);
    };
    // Plays on until the best move would complete a line, since an empty board has nothing to
    // preview.
    while (linesOf(bestMove().value()).empty())
        drop(*bestMove());
    const Move move = *bestMove();
    // Worked out before the drop. The pointers lead to the model's own cells, so the same list
    // shows afterwards that they were emptied.
    const auto cleared = linesOf(move);

    hold(game, move);
    for (const BSGridCellVO* cell : cleared)
        EXPECT_TRUE(puzzle().getCell(cell->x, cell->y).isShowHover());
    // Row 9 lies off the grid, so the preview has to vanish while the block is still held.
    game.moveTo(aimAt({move.slot, {3, 9}}));
    EXPECT_EQ(highlightedCells(), 0);

    game.moveTo(aimAt(move));
    game.release();
    EXPECT_EQ(highlightedCells(), 0);
    EXPECT_TRUE(std::ranges::all_of(cleared, &BSGridCellVO::isEmpty));
    // One sound for each line of 8. A row and a column cleared together give 16 entries, the
    // shared cell twice, and so 2 sounds.
    EXPECT_EQ(game.timesHeard("wow"), std::ssize(cleared) / 8);
}

TEST_F(BlockPuzzle, ABlockReleasedWhereItDoesNotFitGoesBack) {
    begin();
    const BSBlockView& block = *blockIn(2);
    // Copied, because block refers to the live view, whose position and scale change below.
    const Vec2 restingPlace = block.position();
    const Vec2 restingScale = block.scale();

    hold(game, {2, {-1, 3}});
    game.run(0.3);
    EXPECT_EQ(block.scale(), Vec2(1, 1));
    game.release();
    // The place is restored at once on release, while the scale is only checked after half a
    // second.
    EXPECT_EQ(block.position(), restingPlace);

    game.run(0.5);
    EXPECT_EQ(block.scale(), restingScale);
    EXPECT_EQ(model().numBlocksPlaced(), 0);
}

TEST_F(BlockPuzzle, ASecondFingerMovesNothingAndTheDroppedBlocksOwnSlotRefills) {
    begin();
    const Vec2 secondPlace = blockIn(3)->position();

    hold(game, {1, {2, 2}}, 0);
    hold(game, {3, {2, 2}}, 1);
    EXPECT_EQ(blockIn(3)->position(), secondPlace);
    game.release(0);
    game.release(1);

    EXPECT_EQ(model().numBlocksPlaced(), 1);
    // Slots 0 to 4 begin with block_0 to block_4, so the next block dealt is block_5, and it goes
    // to the slot that was emptied.
    EXPECT_EQ(blockIn(1)->name, "block_5");
    EXPECT_EQ(blockIn(3)->name, "block_3");
}

} // namespace
} // namespace lk
