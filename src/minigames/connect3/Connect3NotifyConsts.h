#pragma once

#include "engine/core/Signal.h"

namespace lk {

class C3Gem;

/// The signals between the match-3's rules, board, HUD and controller.
struct Connect3NotifyConsts {
    Connect3NotifyConsts() = delete;

    static inline Signal<> GAME_WIN;
    static inline Signal<> GAME_OVER;
    static inline Signal<> GAME_NO_MOVE;         ///< the board is being reshuffled
    static inline Signal<int> SHOW_GOOD_ANIM;    ///< the length of a submitted chain
    static inline Signal<int> SHOW_TOUCHING_NUM; ///< the length of the chain being drawn, 0 when it ends
    static inline Signal<C3Gem&> ITEM_SPAWNED;
    static inline Signal<> ITEM_PICKED;
    static inline Signal<> EXPLODE_COUNT_CHANGED;
};

} // namespace lk
