#pragma once

#include "engine/core/Signal.h"

namespace lk {

class UIFFCardLi;

/// The signals between the card game's cards, HUD and controller.
struct FanFanLeNotifyConst {
    FanFanLeNotifyConst() = delete;

    static inline Signal<> GAME_WIN;
    static inline Signal<> GAME_OVER;
    static inline Signal<UIFFCardLi&> FLIPED_TRY; ///< the card has just turned face up
};

} // namespace lk
