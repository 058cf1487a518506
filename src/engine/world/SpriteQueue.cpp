/*
 * Gathers the sprites that touch the view, then sorts them and writes them to the draw list as
 * quads. Only their addresses are kept, so they must live until drawInto().
 */
#include "engine/world/SpriteQueue.h"

#include "engine/graphics/DrawList.h"

namespace lk {

void SpriteQueue::begin(const Rect& view) {
    _view = view;
    _entries.clear();
    _byOrder.clear();
}

void SpriteQueue::add(const Sprite& sprite, const Transform& toScreen, Color color, int order) {
    if (!toScreen.bounds(sprite.worldBounds()).overlaps(_view))
        return;
    // The index breaks ties, so sprites of equal order are drawn as they were added.
    _byOrder.emplace_back(order, static_cast<int>(_entries.size()));
    _entries.push_back({&sprite, toScreen, color});
}

void SpriteQueue::drawInto(DrawList& list) {
    std::sort(_byOrder.begin(), _byOrder.end());
    bool isInGround = _groundBelow.has_value();
    for (const auto& [order, index] : _byOrder) {
        // With a limit of 0 and orders -1, 0 and 3, the ground layer ends just before the 0.
        if (isInGround && order >= *_groundBelow) {
            list.endGroundLayer();
            isInGround = false;
        }
        const auto& [sprite, toScreen, color] = _entries[index];
        // Starts at the far edge with a negative height, as world y points up.
        const Rect bottomUp{sprite->uv.x, sprite->uv.yMax(), sprite->uv.width, -sprite->uv.height};
        list.addQuad(sprite->texture, toScreen, sprite->worldBounds(), bottomUp, color);
    }
    // No sprite reached the limit, so the layer is still open.
    if (isInGround)
        list.endGroundLayer();
}

} // namespace lk
