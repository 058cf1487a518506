#pragma once

#include "engine/core/Signal.h"

namespace lk {

/// The signals between the whack-a-mole's holes, HUD and controller.
struct KillMoleNotifyConst {
    KillMoleNotifyConst() = delete;

    static inline Signal<> GAME_WIN;
    static inline Signal<> GAME_OVER;
    static inline Signal<> HIT_MOLE;
};

} // namespace lk
