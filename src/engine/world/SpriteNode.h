#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/world/Node.h"

namespace lk {

/// A node that shows a sprite with its pivot on the node's position. Higher orders are in front.
class SpriteNode : public Node {
public:
    explicit SpriteNode(const Sprite* sprite = nullptr, int sortingOrder = 0)
        : sprite(sprite), sortingOrder(sortingOrder) {}

    const Sprite* sprite;
    int sortingOrder;
    Color tint;
    bool isMirrored = false;
    /// Hides this picture alone: the children, the collider and the updates go on.
    bool isVisible = true;

protected:
    void draw(SpriteQueue& queue, const Transform& toScreen, float alpha) const override;
    std::optional<int> drawingOrder() const override { return sortingOrder; }
};

} // namespace lk
