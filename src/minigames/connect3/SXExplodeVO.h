#pragma once

#include "minigames/connect3/C3GemVO.h"

namespace lk {

/// One special gem that fired, and the gems it destroyed in the order they were hit.
struct SXEffectVO {
    GemEffectType type = GemEffectType::Normal;
    GemPtr source;
    GemList explodeList;
};

/// All that one chain did to the board, for the view to play back.
struct SXExplodeVO {
    GemList dropGems;
    GemList addGems;
    std::vector<SXEffectVO> effectList;
    /// The new gem at the chain's last cell. It may be among the fallen too.
    GemPtr upgradedGem;
};

} // namespace lk
