#pragma once

#include "engine/graphics/Sprite.h"

#include <optional>
#include <vector>

namespace lk {

class DrawList;

/// Gathers a frame's visible world sprites and draws them by sorting order, and those of equal order
/// as they were added.
class SpriteQueue {
public:
    /// The sprites of orders below `order` form the draw list's ground layer; with none, its ground
    /// layer stays empty. Kept from frame to frame.
    void setGroundLayerBelow(std::optional<int> order) { _groundBelow = order; }

    void begin(const Rect& view);
    /// `toScreen` maps world units around the sprite's pivot.
    void add(const Sprite& sprite, const Transform& toScreen, Color color, int order);
    void drawInto(DrawList& list);

private:
    struct Entry {
        const Sprite* sprite;
        Transform toScreen;
        Color color;
    };

    std::optional<int> _groundBelow;
    Rect _view;
    std::vector<Entry> _entries;
    std::vector<std::pair<int, int>> _byOrder; ///< sorting order, position in _entries
};

} // namespace lk
