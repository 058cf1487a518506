/*
 * Keeps the board in one flat array and settles a drawn chain in a single call. The chain's cells
 * are emptied, the special gems around it fire, a new gem takes the last cell, and each column is
 * packed and refilled. The result records these changes for playback. A gem's place is held both
 * in the array and in the gem itself, and putGem keeps the two in step.
 */
#include "minigames/connect3/C3MatrixModel.h"

#include "foundation/utils/TXListHelper.h"
#include "minigames/connect3/Connect3NotifyConsts.h"
#include "minigames/connect3/SXEffectCastHelper.h"

namespace lk {
namespace {

/// Special gems fire in the order in which this walk finds them.
constexpr Vec2i the8Directions[]{{0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}, {-1, -1}, {-1, 0}, {-1, 1}};
constexpr Vec2i kFirstSpecialCell{3, 3};

// The fallback is meant for eight links or more, but a length below three would land there too, so
// a chain must be checked before it gets this far.
GemEffectType rewardForChain(std::size_t length) {
    switch (length) {
    case 3: return GemEffectType::Normal;
    case 4: return engine().random().value() < 0.5F ? GemEffectType::Row : GemEffectType::Col;
    case 5: return GemEffectType::Cross;
    case 6: return GemEffectType::Square3;
    case 7: return GemEffectType::RandomBlow;
    default: return GemEffectType::Square5;
    }
}

} // namespace

C3MatrixModel& C3MatrixModel::getInstance() {
    static C3MatrixModel instance;
    return instance;
}

void C3MatrixModel::setGameTarget(int targetItemId, int desiredCount) {
    gameTargetItemId = targetItemId;
    desiredExplodeCount = desiredCount;
}

void C3MatrixModel::refreshGemMatrix() {
    for (int y = 0; y < gemMatrixRownum; ++y)
        for (int x = 0; x < gemMatrixColnum; ++x)
            putGem(C3GemVO::randomGemByPos(x, y), x, y);
    getGemByPos(kFirstSpecialCell.x, kFirstSpecialCell.y)->effectType = GemEffectType::RandomBlow;
    shuffleGemMatrix();
    _explodeGemCount = 0;
    spawnItemTimes = 0;
}

GemPtr C3MatrixModel::getGemByPos(int x, int y) const {
    // Without this check, column 6 of row 0 would give index 6, which is the first cell of row 1.
    const bool isOnBoard = RectInt{0, 0, gemMatrixColnum, gemMatrixRownum}.contains({x, y});
    return isOnBoard ? gemsOfPosition[x + y * gemMatrixColnum] : nullptr;
}

// Emptying a cell leaves the removed gem's coordinates alone, and special gems rely on that to
// fire from a cell they have already left.
void C3MatrixModel::putGem(GemPtr gemVO, int toX, int toY) {
    if (gemVO) {
        gemVO->x = toX;
        gemVO->y = toY;
    }
    gemsOfPosition.at(toX + toY * gemMatrixColnum) = std::move(gemVO);
}

GemList C3MatrixModel::allGems() const {
    GemList gems(gemsOfPosition.begin(), gemsOfPosition.end());
    std::erase(gems, nullptr);
    return gems;
}

SXExplodeVO C3MatrixModel::explodeGems(const GemList& connectedGems) {
    // Gathered while the chain is still on the board: a special link is found as the neighbour of
    // the link beside it, and empty cells yield no neighbours.
    const GemList specials = expand8Gems(connectedGems);
    for (const GemPtr& gem : connectedGems)
        putGem(nullptr, gem->x, gem->y);

    SXExplodeVO result;
    // The chain has left by now, so its gems are not counted twice. If three links lie along a
    // full row and one is a Row gem, the chain adds 3 and the row's other three gems add 3 more.
    result.effectList = SXEffectCastHelper(*this).castEffectFor(specials);
    _explodeGemCount += static_cast<int>(connectedGems.size());
    for (const SXEffectVO& effect : result.effectList)
        _explodeGemCount += static_cast<int>(effect.explodeList.size());
    Connect3NotifyConsts::EXPLODE_COUNT_CHANGED.dispatch();

    // Placed after the effects, which could otherwise destroy it, and after the count, which
    // decides whether it carries the item.
    result.upgradedGem = leaveNewGem(connectedGems);
    dropGemMatrixAndAdd(result);
    return result;
}

bool C3MatrixModel::checkHasMove() const {
    // Every chain of three has a middle gem, with two neighbours of its own colour.
    return std::ranges::any_of(allGems(), [this](const GemPtr& gem) {
        return std::ranges::count(neighboursOf(*gem), gem->color, &C3GemVO::color) >= kShortestChain - 1;
    });
}

void C3MatrixModel::shuffleGemMatrix() {
    // This ends: of 42 gems in six colours, at least seven are alike.
    GemList gems = allGems();
    while (!checkHasMove()) {
        // Needs a full board. Gems are dealt back from the bottom left, so index 8 goes to column
        // 2 of row 1; with gaps, the last cells would keep their old gems as well.
        TXListHelper::shuffle(gems);
        for (int i = 0; i < std::ssize(gems); ++i)
            putGem(gems[i], i % gemMatrixColnum, i / gemMatrixColnum);
    }
}

GemList C3MatrixModel::neighboursOf(const C3GemVO& gem) const {
    GemList neighbours;
    for (const Vec2i step : the8Directions)
        if (GemPtr neighbour = getGemByPos(gem.x + step.x, gem.y + step.y))
            neighbours.push_back(std::move(neighbour));
    return neighbours;
}

GemList C3MatrixModel::expand8Gems(const GemList& chain) const {
    GemList effectGems;
    for (const GemPtr& link : chain)
        for (const GemPtr& gem : neighboursOf(*link))
            if (gem->isSpecial() && std::ranges::count(effectGems, gem) == 0)
                effectGems.push_back(gem);
    return effectGems;
}

GemPtr C3MatrixModel::leaveNewGem(const GemList& chain) {
    GemPtr gem = C3GemVO::randomGemByPos(chain.back()->x, chain.back()->y);
    gem->effectType = rewardForChain(chain.size());
    if (_explodeGemCount >= desiredExplodeCount && spawnItemTimes < SPAWN_ITEM_TIMES_MAX) {
        gem->itemId = gameTargetItemId;
        ++spawnItemTimes;
    }
    putGem(gem, gem->x, gem->y);
    return gem;
}

void C3MatrixModel::dropGemMatrixAndAdd(SXExplodeVO& result) {
    for (int x = 0; x < gemMatrixColnum; ++x) {
        // The number of gems kept so far in this column. If cells 1 and 2 are empty, gem 0 stays,
        // gems 3 to 6 land in 1 to 4, and new gems fill 5 and 6.
        int lowestFree = 0;
        for (int y = 0; y < gemMatrixRownum; ++y) {
            const GemPtr gem = getGemByPos(x, y);
            if (!gem)
                continue;
            if (y != lowestFree) {
                putGem(nullptr, x, y);
                putGem(gem, x, lowestFree);
                result.dropGems.push_back(gem);
            }
            ++lowestFree;
        }
        for (int y = lowestFree; y < gemMatrixRownum; ++y) {
            GemPtr& added = result.addGems.emplace_back(C3GemVO::randomGemByPos(x, y));
            added->tryAutoConnect = true;
            putGem(added, x, y);
        }
    }
}

} // namespace lk
