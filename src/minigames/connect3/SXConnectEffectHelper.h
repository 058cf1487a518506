#pragma once

#include "engine/core/Math.h"
#include "minigames/connect3/C3GemVO.h"

namespace lk {

class Node;

/// Shows the reach of a special gem as beams of its colour.
class SXConnectEffectHelper {
public:
    explicit SXConnectEffectHelper(Node& parent) : _parent(parent) {}

    void castEffect(const C3GemVO& fromGem, GemEffectType effectType);

private:
    // The beam's picture is upright; its length and a cell's size, in pixels of the art.
    static constexpr float artWidth = 330;
    static constexpr float gemCellW = 150;
    /// A beam's scales, its length in multiples of the picture's: one cell, slightly widened, to start
    /// with, and then three cells, five, or the whole board.
    static constexpr Vec2 _fromScale{1.2F, gemCellW / artWidth};
    static constexpr Vec2 _toScaleLong3{1, 3 * gemCellW / artWidth};
    static constexpr Vec2 _toScaleLong5{1, 5 * gemCellW / artWidth};
    static constexpr Vec2 _toScaleLongFullscreen{1, 8 * gemCellW / artWidth};

    /// Upright beams of `cells` cells, side by side about the gem, which stay where they start.
    void castSquare(const C3GemVO& fromGem, int cells, Vec2 toScaleLong);
    /// One beam that grows from one cell's length to `toScaleLong` while it moves.
    void castSpriteAnim(int color, bool isHorizontal, Vec2 startPos, Vec2 endPos, Vec2 toScaleLong);

    Node& _parent;
};

} // namespace lk
