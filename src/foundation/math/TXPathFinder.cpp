/*
 * Finds the shortest walk over free tiles with a binary heap of open tiles. FindNear takes the
 * open tile with the lowest score, closes it and offers its neighbours to reach, which records the
 * cheapest way to each. Once a closed tile is near enough to the target, pathTo follows the father
 * links back. Cells and heap are members reused by every search, so an obstacle test must not
 * start another search on the same finder.
 */
#include "foundation/math/TXPathFinder.h"

namespace lk {
namespace {

int manhattan(Vec2i a, Vec2i b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

} // namespace

TXPathFinder& TXPathFinder::getSharedInstance() {
    static TXPathFinder shared;
    return shared;
}

void TXPathFinder::SetMapSize(int numXCols, int numYRows) {
    m_colsTotal = numXCols;
    m_rowsTotal = numYRows;
}

Path TXPathFinder::FindNear(int sx, int sy, int tx, int ty, int distance) {
    const Vec2i start{sx, sy};
    const Vec2i target{tx, ty};
    if (!isOnGrid(start) || !isOnGrid(target))
        return {};

    _cells.resize(static_cast<std::size_t>(m_colsTotal) * m_rowsTotal);
    // A new number makes all cells of earlier searches stale at once, so the grid need not be
    // cleared.
    ++_search;
    m_openList.clear();
    reach(start, target, 0, 0);

    for (int tries = 0; tries < TRACKFINDER_MAXTRY && !m_openList.empty(); ++tries) {
        const int key = closeBest();
        const Vec2i tile = tileOf(key);
        if (manhattan(tile, target) <= distance)
            return pathTo(key);
        for (const Vec2i step : {Vec2i{1, 0}, Vec2i{0, 1}, Vec2i{-1, 0}, Vec2i{0, -1}}) {
            const Vec2i next = tile + step;
            // The target skips the obstacle test, and its place on the grid was checked above.
            if (next == target || (isOnGrid(next) && !isObstruct(next.x, next.y)))
                reach(next, target, key, _cells[key].cost + TRACKFINDER_COST_STRAIGHT);
        }
    }
    return {};
}

void TXPathFinder::reach(Vec2i tile, Vec2i target, int father, int cost) {
    const int key = calcCoordKey(tile);
    Cell& cell = _cells[key];
    if (cell.search != _search) {
        cell.search = _search;
        cell.heapIndex = static_cast<int>(m_openList.size());
        m_openList.push_back(key);
    } else if (cell.heapIndex == kClosed || cost >= cell.cost) {
        // A closed tile already has its lowest cost, because the Manhattan estimate never exceeds
        // what the remaining steps cost.
        return;
    }
    cell.cost = cost;
    cell.score = cost + TRACKFINDER_COST_STRAIGHT * manhattan(tile, target);
    cell.father = father;
    // The score of a tile already in the heap can only have dropped, so moving up is enough.
    siftUp(cell.heapIndex);
}

int TXPathFinder::closeBest() {
    const int best = m_openList.front();
    swapInHeap(0, static_cast<int>(m_openList.size()) - 1);
    m_openList.pop_back();
    // Set after the swap, which writes a heap index into this cell too.
    _cells[best].heapIndex = kClosed;
    siftDown(0);
    return best;
}

void TXPathFinder::siftUp(int index) {
    for (; index > 0 && scoreAt(index) < scoreAt((index - 1) / 2); index = (index - 1) / 2)
        swapInHeap(index, (index - 1) / 2);
}

void TXPathFinder::siftDown(int index) {
    const int count = static_cast<int>(m_openList.size());
    while (true) {
        int lowest = index;
        for (const int child : {2 * index + 1, 2 * index + 2})
            if (child < count && scoreAt(child) < scoreAt(lowest))
                lowest = child;
        if (lowest == index)
            return;
        swapInHeap(index, lowest);
        index = lowest;
    }
}

void TXPathFinder::swapInHeap(int a, int b) {
    std::swap(m_openList[a], m_openList[b]);
    _cells[m_openList[a]].heapIndex = a;
    _cells[m_openList[b]].heapIndex = b;
}

Path TXPathFinder::pathTo(int key) const {
    // The start is left out: a cost of 30 gives three tiles. At cost 0 the minimum of 1 leaves
    // room for the start itself. The length ends the walk back, so the start's father is never
    // followed.
    Path path(std::max(1, _cells[key].cost / TRACKFINDER_COST_STRAIGHT));
    for (auto tile = path.rbegin(); tile != path.rend(); ++tile, key = _cells[key].father)
        *tile = tileOf(key);
    return path;
}

} // namespace lk
