#pragma once

#include "engine/core/Math.h"

namespace lk::gui {

/// How a widget follows its parent's size, on each axis.
struct Anchor {
    /// The point that widget and parent keep in step: 0 their start, 0.5 their middle, 1 their end.
    Vec2 place{0, 0};
    /// The share of the parent's growth that the widget grows by.
    Vec2 stretch{0, 0};

    static Anchor centered() { return {{0.5F, 0.5F}, {0, 0}}; }
    static Anchor stretched() { return {{0, 0}, {1, 1}}; }
};

} // namespace lk::gui
