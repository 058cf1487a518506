#pragma once

#include "minigames/blockshift/BSBlockConfigs.h"

namespace lk {

/// The rules of the block puzzle: blocks are dropped on free cells, full rows and columns are emptied,
/// and placing all the blocks wins. Nothing falls, and a grid on which nothing fits ends nothing.
class BSBlockGameModel {
public:
    using Cells = std::vector<const BSGridCellVO*>;

    static constexpr int width = 8;
    static constexpr int height = 8;
    static constexpr int PLAYER_NEED_BLOCK_COUNT_MAX = 40;

    static int getCellIndex(int x, int y) { return x + y * width; }

    /// An empty grid and a fresh draw of blocks.
    void prepareGame();

    /// Null off the grid.
    const BSGridCellVO* getCell(int x, int y) const;
    bool canPlayerDropBlock(const BSBlockVO& block, int x, int y) const;
    /// The cells of the rows, then of the columns, that a drop would fill; a crossing is listed twice.
    /// Tiles off the grid fill nothing.
    Cells predictClearLines(const BSBlockVO& block, int x, int y) const;
    /// Only for a drop that is allowed. Returns the cells that it coloured.
    Cells playerDropBlock(const BSBlockVO& block, int x, int y);
    /// Announces each full line, then empties them all together.
    void clearFullLines();

    void playerBlockUsed() { ++_numBlocksPlaced; }
    bool isPlayerBlocksAllCleared() const { return _numBlocksPlaced >= PLAYER_NEED_BLOCK_COUNT_MAX; }

    /// Row by row from the bottom.
    const std::vector<BSGridCellVO>& cells() const { return _cells; }
    /// In the order in which they are offered.
    const std::vector<BSBlockVO>& playerBlocks() const { return _playerBlocks; }
    int numBlocksPlaced() const { return _numBlocksPlaced; }

private:
    void generatePlayerBlocks();
    /// Empty off the grid.
    Cells row(int y) const;
    Cells column(int x) const;

    BSBlockConfigs _blockConfigs;
    std::vector<BSGridCellVO> _cells;
    std::vector<BSBlockVO> _playerBlocks;
    int _numBlocksPlaced = 0;
};

} // namespace lk
