#pragma once

#include "engine/core/Signal.h"

namespace lk {

/// The signals between the block puzzle's rules, HUD and controller.
struct BSNotifyConsts {
    BSNotifyConsts() = delete;

    static inline Signal<> GAME_WIN;
    static inline Signal<> GAME_OVER;
    static inline Signal<int> rowFull; ///< the row's y
    static inline Signal<int> colFull; ///< the column's x
};

} // namespace lk
