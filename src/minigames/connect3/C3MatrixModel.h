#pragma once

#include "minigames/connect3/SXExplodeVO.h"

#include <array>

namespace lk {

/// The rules of the match-3: a board of gems on which the player links chains of one colour. A chain
/// explodes, fires the special gems that touch it and leaves one new gem, special if the chain was long.
/// The chain that brings the count to the goal leaves the gem that carries the mission's item.
class C3MatrixModel {
public:
    static constexpr int gemMatrixColnum = 6;
    static constexpr int gemMatrixRownum = 7;
    static constexpr int SPAWN_ITEM_TIMES_MAX = 1;
    static constexpr int kShortestChain = 3;

    /// Every play refills the same board.
    static C3MatrixModel& getInstance();

    void setGameTarget(int targetItemId, int desiredCount);
    /// A new board with one special gem and at least one move; the counters start again.
    void refreshGemMatrix();

    /// Null off the board and on an empty cell.
    GemPtr getGemByPos(int x, int y) const;
    /// A null gem empties the cell.
    void putGem(GemPtr gemVO, int toX, int toY);
    /// Row by row from the bottom.
    GemList allGems() const;

    /// Whether the gem may join a chain.
    static bool canConnect(const C3GemVO& gemVO) { return gemVO.seal == 0; }
    /// Settles a valid chain, given in the order it was drawn, and leaves the board full again.
    SXExplodeVO explodeGems(const GemList& connectedGems);
    bool checkHasMove() const;
    /// Leaves a board that has a move as it is.
    void shuffleGemMatrix();

    int explodeGemCount() const { return _explodeGemCount; }

private:
    GemList neighboursOf(const C3GemVO& gem) const;
    /// The special gems in and around a chain, each once.
    GemList expand8Gems(const GemList& chain) const;
    GemPtr leaveNewGem(const GemList& chain);
    void dropGemMatrixAndAdd(SXExplodeVO& result);

    std::array<GemPtr, gemMatrixColnum * gemMatrixRownum> gemsOfPosition;
    int desiredExplodeCount = 0;
    int gameTargetItemId = 0;
    int spawnItemTimes = 0;
    int _explodeGemCount = 0;
};

} // namespace lk
