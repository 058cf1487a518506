#pragma once

#include "engine/core/Math.h"
#include "minigames/connect3/SXExplodeVO.h"

namespace lk {

class C3MatrixModel;

/// Fires special gems on the board. A target leaves the board as it is hit, so no gem is destroyed
/// twice, and a special gem that is only hit does not fire.
class SXEffectCastHelper {
public:
    static constexpr int kRandomBlowTargets = 6;

    explicit SXEffectCastHelper(C3MatrixModel& model) : _model(model) {}

    /// A special that is already gone still fires from its cell; one that survives is ordinary afterwards.
    std::vector<SXEffectVO> castEffectFor(const GemList& specials);

private:
    void gatherTargetsFor(SXEffectVO& effect);
    void hitArea(const RectInt& cells, SXEffectVO& effect);
    void hitAtRandom(SXEffectVO& effect);
    void effectToTarget(const GemPtr& targetGem, SXEffectVO& effect);

    C3MatrixModel& _model;
};

} // namespace lk
