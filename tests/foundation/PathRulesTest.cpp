/*
 * Compares TXPathFinder with a plainly written A* search on 300 random maps, ten searches on each,
 * and wants the same route, not just one of equal length. Ties between equal scores are settled by
 * the order in which neighbours are opened and by the strict comparisons in the heap, so changing
 * either changes the routes. findNear() closes the best node and opens or improves its neighbours
 * until one is near enough; pathTo() then follows the fathers back.
 */
#include "foundation/math/TXPathFinder.h"

#include <gtest/gtest.h>

#include <random>

namespace lk {
namespace {

/// The search in its plainest form, to hold the fast one to the same routes: every cell is reset for
/// each search, nodes are numbered as they are opened, the heap holds node numbers, and a node whose
/// cost falls is found in the heap by a linear search.
class PlainSearch {
public:
    PlainSearch(int cols, int rows, TXPathFinder::ObstacleTest isObstruct)
        : _cols(cols), _rows(rows), _isObstruct(std::move(isObstruct)) {}

    // Start and target must lie on the map, as their keys index the arrays unchecked; the obstacle
    // test must refuse other tiles off the map. An empty path means that no tile near enough was
    // reached or that the tries ran out.
    Path findNear(Vec2i start, Vec2i target, int distance) {
        _nodes.clear();
        _heap.clear();
        _nodeOf.assign(static_cast<std::size_t>(_cols) * _rows, -1);
        _isClosed.assign(_nodeOf.size(), false);
        open(start, target, 0, 0);
        for (int tries = 0; tries < TXPathFinder::TRACKFINDER_MAXTRY && !_heap.empty(); ++tries) {
            const int node = closeTop();
            const Vec2i tile = _nodes[node].tile;
            if (manhattan(tile, target) <= distance)
                return pathTo(node, start);
            for (const Vec2i next : {tile + Vec2i{1, 0}, tile + Vec2i{0, 1}, tile - Vec2i{1, 0}, tile - Vec2i{0, 1}}) {
                // The target is let through even when it is blocked. The obstacle test comes
                // first, so that no key is formed for a tile off the map.
                if (next != target && (_isObstruct(next.x, next.y) || _isClosed[key(next)]))
                    continue;
                const int cost = _nodes[node].cost + TXPathFinder::TRACKFINDER_COST_STRAIGHT;
                const int known = _nodeOf[key(next)];
                if (known < 0) {
                    open(next, target, cost, node);
                } else if (cost < _nodes[known].cost) {
                    _nodes[known].cost = cost;
                    _nodes[known].score = cost + 10 * manhattan(next, target);
                    _nodes[known].father = node;
                    // A node that is known but not closed is still in the heap, so it is found; +
                    // 1 makes the index a position. Its score has fallen, so it can only move up.
                    siftUp(static_cast<int>(std::ranges::find(_heap, known) - _heap.begin()) + 1);
                }
            }
        }
        return {};
    }

private:
    struct Node {
        Vec2i tile;
        int score;
        int cost;
        // An index into _nodes. The start has 0, its own, which pathTo() does not follow.
        int father;
    };

    static int manhattan(Vec2i a, Vec2i b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
    std::size_t key(Vec2i tile) const { return static_cast<std::size_t>(tile.x) * _rows + tile.y; }
    // Positions count from 1, which puts the children of p at 2p and 2p + 1 and its parent at p /
    // 2.
    int scoreAt(int position) const { return _nodes[_heap[position - 1]].score; }
    void swapAt(int a, int b) { std::swap(_heap[a - 1], _heap[b - 1]); }

    void open(Vec2i tile, Vec2i target, int cost, int father) {
        _nodeOf[key(tile)] = static_cast<int>(_nodes.size());
        _nodes.push_back({tile, cost + 10 * manhattan(tile, target), cost, father});
        _heap.push_back(_nodeOf[key(tile)]);
        siftUp(static_cast<int>(_heap.size()));
    }

    // The heap must not be empty. Its last node moves to the top and sinks; of two equal smaller
    // children the left one rises, and a node equal to its children stays.
    int closeTop() {
        const int top = _heap.front();
        _heap.front() = _heap.back();
        _heap.pop_back();
        for (int p = 1, count = static_cast<int>(_heap.size());;) {
            int c = p;
            if (2 * p <= count && scoreAt(2 * p) < scoreAt(p))
                c = 2 * p;
            if (2 * p + 1 <= count && scoreAt(2 * p + 1) < scoreAt(c))
                c = 2 * p + 1;
            if (c == p)
                break;
            swapAt(p, c);
            p = c;
        }
        _isClosed[key(_nodes[top].tile)] = true;
        return top;
    }

    void siftUp(int p) {
        for (; p > 1 && scoreAt(p) < scoreAt(p / 2); p /= 2)
            swapAt(p, p / 2);
    }

    // The start is left out, so a walk from (0, 0) to (2, 0) gives (1, 0), (2, 0); a search that
    // ends where it began gives the start alone.
    Path pathTo(int node, Vec2i start) const {
        Path path;
        for (; _nodes[node].tile != start; node = _nodes[node].father)
            path.push_back(_nodes[node].tile);
        std::ranges::reverse(path);
        return path.empty() ? Path{start} : path;
    }

    int _cols;
    int _rows;
    TXPathFinder::ObstacleTest _isObstruct;
    std::vector<Node> _nodes;
    std::vector<int> _heap;
    std::vector<int> _nodeOf;
    std::vector<bool> _isClosed;
};

TEST(Paths, TheFastSearchWalksThePlainSearchsRoutesOnRandomMaps) {
    // The fixed seed and the plain generator give the same maps on each run; draws inside braces
    // are taken from left to right.
    std::mt19937 random(7);
    const auto below = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
    TXPathFinder finder; // one finder for every map, as in the game
    for (int map = 0; map < 300; ++map) {
        const Vec2i size{5 + below(40), 5 + below(40)};
        const int percentBlocked = below(50);
        std::vector<bool> blocked(static_cast<std::size_t>(size.x) * size.y);
        for (auto&& cell : blocked)
            cell = below(100) < percentBlocked;
        const auto isObstruct = [&](int x, int y) {
            return !RectInt{0, 0, size.x, size.y}.contains({x, y}) || blocked[x * size.y + y];
        };
        finder.SetMapSize(size.x, size.y);
        finder.SetObsProvider(isObstruct);
        PlainSearch plain(size.x, size.y, isObstruct);
        for (int search = 0; search < 10; ++search) {
            const Vec2i start{below(size.x), below(size.y)};
            const Vec2i target{below(size.x), below(size.y)};
            const int distance = below(3);
            ASSERT_EQ(finder.FindNear(start.x, start.y, target.x, target.y, distance),
                      plain.findNear(start, target, distance))
                << "map " << map << ": " << start.x << "," << start.y << " to " << target.x << "," << target.y
                << " within " << distance;
        }
    }
}

} // namespace
} // namespace lk
