/*
 * Works out which gems each special destroys and takes them off the board at once. Specials fire
 * one after another on the same board, so a later one finds only what the earlier ones left.
 */
#include "minigames/connect3/SXEffectCastHelper.h"

#include "foundation/utils/TXListHelper.h"
#include "minigames/connect3/C3MatrixModel.h"

namespace lk {

std::vector<SXEffectVO> SXEffectCastHelper::castEffectFor(const GemList& specials) {
    std::vector<SXEffectVO> effects;
    for (const GemPtr& special : specials) {
        // The type is copied into the effect first, because the gem itself is turned ordinary
        // right after firing.
        gatherTargetsFor(effects.emplace_back(SXEffectVO{.type = special->effectType, .source = special}));
        special->effectType = GemEffectType::Normal;
    }
    return effects;
}

void SXEffectCastHelper::gatherTargetsFor(SXEffectVO& effect) {
    const int x = effect.source->x;
    const int y = effect.source->y;
    const RectInt row{0, y, C3MatrixModel::gemMatrixColnum, 1};
    const RectInt column{x, 0, 1, C3MatrixModel::gemMatrixRownum};
    switch (effect.type) {
    case GemEffectType::Normal: break;
    case GemEffectType::Row: hitArea(row, effect); break;
    case GemEffectType::Col: hitArea(column, effect); break;
    case GemEffectType::Cross:
        // The two lines share the source's cell, but the first pass empties it, so a cross hits at
        // most 6 + 7 - 1 = 12 gems.
        hitArea(row, effect);
        hitArea(column, effect);
        break;
    // Areas may reach past the edge, where lookups give null: from the corner (0, 0), only four of
    // these nine cells are on the board.
    case GemEffectType::Square3: hitArea({x - 1, y - 1, 3, 3}, effect); break;
    case GemEffectType::RandomBlow: hitAtRandom(effect); break;
    case GemEffectType::Square5: hitArea({x - 2, y - 2, 5, 5}, effect); break;
    }
}

void SXEffectCastHelper::hitArea(const RectInt& cells, SXEffectVO& effect) {
    for (int y = cells.yMin(); y < cells.yMax(); ++y)
        for (int x = cells.xMin(); x < cells.xMax(); ++x)
            effectToTarget(_model.getGemByPos(x, y), effect);
}

void SXEffectCastHelper::hitAtRandom(SXEffectVO& effect) {
    GemList gems = _model.allGems();
    TXListHelper::shuffle(gems);
    // Keeps the first six of the shuffled gems, or all of them if fewer are left. The source may
    // be among them if it is still on the board.
    gems.resize(std::min<std::size_t>(gems.size(), kRandomBlowTargets));
    for (const GemPtr& gem : gems)
        effectToTarget(gem, effect);
}

void SXEffectCastHelper::effectToTarget(const GemPtr& targetGem, SXEffectVO& effect) {
    if (!targetGem)
        return;
    effect.explodeList.push_back(targetGem);
    _model.putGem(nullptr, targetGem->x, targetGem->y);
}

} // namespace lk
