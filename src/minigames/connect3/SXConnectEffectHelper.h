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
    /// Upright beams of `cells` cells, side by side about the gem, which stay where they start.
    void castSquare(const C3GemVO& fromGem, int cells);
    /// One beam that grows from one cell's length to `toCells` while it moves.
    void castSpriteAnim(int color, bool isHorizontal, Vec2 startPos, Vec2 endPos, int toCells);

    Node& _parent;
};

} // namespace lk
