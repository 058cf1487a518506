/*
 * Keeps the grid and the drawn blocks, and decides where a block fits and which lines it fills. A
 * move runs in a fixed order: canPlayerDropBlock approves it, playerDropBlock colours the cells,
 * clearFullLines empties what is full, and playerBlockUsed counts the block. predictClearLines
 * answers the same question beforehand without changing the grid. The views keep references into
 * both lists, so prepareGame must not run while such views are in use.
 */
#include "minigames/blockshift/BSBlockGameModel.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "minigames/blockshift/BSNotifyConsts.h"

namespace lk {

void BSBlockGameModel::prepareGame() {
    _blockConfigs.buildConfigs();
    _cells.clear();
    // Rows outside, columns inside: this order is what getCellIndex counts on.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            _cells.push_back({x, y});
    generatePlayerBlocks();
}

void BSBlockGameModel::generatePlayerBlocks() {
    _playerBlocks.clear();
    for (int i = 0; i < PLAYER_NEED_BLOCK_COUNT_MAX; ++i)
        _playerBlocks.push_back(engine().random().pick(_blockConfigs.tilesGroupList));
    _numBlocksPlaced = 0;
}

const BSGridCellVO* BSBlockGameModel::getCell(int x, int y) const {
    // The bounds are checked on x and y, not on the index, because x = 8, y = 0 would give index
    // 8, which is the cell at (0, 1).
    return RectInt{0, 0, width, height}.contains({x, y}) ? &_cells[getCellIndex(x, y)] : nullptr;
}

bool BSBlockGameModel::canPlayerDropBlock(const BSBlockVO& block, int x, int y) const {
    return std::ranges::all_of(block.tiles, [&](Vec2i tile) {
        const BSGridCellVO* cell = getCell(x + tile.x, y + tile.y);
        return cell && cell->isEmpty();
    });
}

BSBlockGameModel::Cells BSBlockGameModel::predictClearLines(const BSBlockVO& block, int x, int y) const {
    std::vector<Cells> lines;
    // Tiles of one block often share a line, and a line listed twice would be reported twice.
    const auto listOnce = [&](Cells line) {
        if (std::ranges::count(lines, line) == 0)
            lines.push_back(std::move(line));
    };
    for (const Vec2i tile : block.tiles)
        listOnce(row(y + tile.y));
    for (const Vec2i tile : block.tiles)
        listOnce(column(x + tile.x));

    const auto wouldBeFilled = [&](const BSGridCellVO* cell) {
        // Taking the drop cell from the cell's position gives the tile offset that would cover it:
        // for a drop on (3, 2), cell (4, 2) is covered by a tile at {1, 0}.
        return !cell->isEmpty() || std::ranges::count(block.tiles, Vec2i{cell->x - x, cell->y - y}) > 0;
    };
    Cells cleared;
    // A line off the grid is empty and so passes the test, but it adds no cells.
    for (const Cells& line : lines)
        if (std::ranges::all_of(line, wouldBeFilled))
            cleared.insert(cleared.end(), line.begin(), line.end());
    return cleared;
}

BSBlockGameModel::Cells BSBlockGameModel::playerDropBlock(const BSBlockVO& block, int x, int y) {
    Cells coloured;
    for (const Vec2i tile : block.tiles) {
        BSGridCellVO& cell = _cells.at(getCellIndex(x + tile.x, y + tile.y));
        cell.color = block.color;
        coloured.push_back(&cell);
    }
    return coloured;
}

// Rows and columns are all tested before a cell is emptied. Otherwise a full row would take a cell
// from a full column that crosses it, and the column would no longer count. Emptying the crossing
// twice does no harm.
void BSBlockGameModel::clearFullLines() {
    Cells cleared;
    const auto takeIfFull = [&](const Cells& line, Signal<int>& announcement, int index) {
        if (std::ranges::any_of(line, &BSGridCellVO::isEmpty))
            return;
        cleared.insert(cleared.end(), line.begin(), line.end());
        announcement.dispatch(index);
    };
    for (int y = 0; y < height; ++y)
        takeIfFull(row(y), BSNotifyConsts::rowFull, y);
    for (int x = 0; x < width; ++x)
        takeIfFull(column(x), BSNotifyConsts::colFull, x);
    for (const BSGridCellVO* cell : cleared)
        _cells[getCellIndex(cell->x, cell->y)].color = BSGridCellVO::COLOR_NONE;
}

BSBlockGameModel::Cells BSBlockGameModel::row(int y) const {
    Cells line;
    // The test of y stands in the loop's condition, so a row off the grid comes out empty and
    // getCell gives no null here.
    for (int x = 0; y >= 0 && y < height && x < width; ++x)
        line.push_back(getCell(x, y));
    return line;
}

BSBlockGameModel::Cells BSBlockGameModel::column(int x) const {
    Cells line;
    for (int y = 0; x >= 0 && x < width && y < height; ++y)
        line.push_back(getCell(x, y));
    return line;
}

} // namespace lk
