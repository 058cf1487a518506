#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <vector>

namespace lk {

/// Tiles to walk, from the first step to the goal. Empty means that there is no way.
using Path = std::vector<Vec2i>;

/// A* over the four neighbours of a tile. The order of the neighbours and the heap's rules decide which
/// of several equally short paths people walk, so neither may change. A search costs only the tiles
/// that it visits and allocates only its result.
class TXPathFinder {
public:
    static constexpr int TRACKFINDER_MAXTRY = 20000;
    static constexpr int TRACKFINDER_COST_STRAIGHT = 10;
    /// What a diagonal step would cost. People step to the four neighbours only, so none is taken.
    static constexpr int TRACKFINDER_COST_DIAGONAL = 14;

    using ObstacleTest = std::function<bool(int x, int y)>;

    static TXPathFinder& getSharedInstance();

    void SetObsProvider(ObstacleTest test) { isObstruct = std::move(test); }
    void SetMapSize(int numXCols, int numYRows);

    /// The target can be entered even when it is an obstacle.
    Path Find(int sx, int sy, int tx, int ty) { return FindNear(sx, sy, tx, ty, 0); }
    /// Stops within a Manhattan distance of the target; from there already, the path is the start alone.
    Path FindNear(int sx, int sy, int tx, int ty, int distance);

private:
    static constexpr int kClosed = -1;

    struct Cell {
        std::uint64_t search = 0; ///< the rest holds only in the search of this number
        int cost = 0;
        int score = 0;
        int father = 0;
        int heapIndex = kClosed;
    };

    bool isOnGrid(Vec2i tile) const { return RectInt{0, 0, m_colsTotal, m_rowsTotal}.contains(tile); }
    int calcCoordKey(Vec2i tile) const { return tile.y + tile.x * m_rowsTotal; }
    Vec2i tileOf(int key) const { return {key / m_rowsTotal, key % m_rowsTotal}; }

    void reach(Vec2i tile, Vec2i target, int father, int cost);
    int closeBest();
    void siftUp(int index);
    void siftDown(int index);
    int scoreAt(int index) const { return _cells[m_openList[index]].score; }
    void swapInHeap(int a, int b);
    Path pathTo(int key) const;

    ObstacleTest isObstruct;
    int m_colsTotal = 200;
    int m_rowsTotal = 200;
    std::vector<Cell> _cells;
    std::vector<int> m_openList; ///< a min-heap of cell keys by score
    std::uint64_t _search = 0;
};

} // namespace lk
