#pragma once

#include "engine/core/Signal.h"

namespace lk {

/// The signals between the flying game's plane, HUD and controller.
struct TappyPlaneNotifyConst {
    TappyPlaneNotifyConst() = delete;

    static inline Signal<> GAME_WIN;
    static inline Signal<> GAME_OVER;
    static inline Signal<> ADD_SCORE;
    static inline Signal<bool> GAME_PAUSE; ///< true pauses, false resumes
};

} // namespace lk
