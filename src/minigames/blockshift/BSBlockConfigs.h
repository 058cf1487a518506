#pragma once

#include "minigames/blockshift/BSBlockVO.h"

namespace lk {

/// The shapes that blocks are drawn from. A commoner shape is simply listed more often.
struct BSBlockConfigs {
    void buildConfigs();

    std::vector<BSBlockVO> tilesGroupList;
};

} // namespace lk
