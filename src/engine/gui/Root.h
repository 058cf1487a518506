#pragma once

#include "engine/core/Math.h"

namespace lk {
class DrawList;
}

namespace lk::gui {

/// The top of the widget tree.
class Root {
public:
    void handleInput() {}
    /// Whether a touch at this screen point goes to a widget, and so not to the world.
    bool covers(Vec2) const { return false; }
    void draw(DrawList&) {}
};

} // namespace lk::gui
