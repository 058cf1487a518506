/*
 * Queues the sprite, faded and mirrored as its fields ask.
 */
#include "engine/world/SpriteNode.h"

#include "engine/world/SpriteQueue.h"

namespace lk {

void SpriteNode::draw(SpriteQueue& queue, const Transform& toScreen, float alpha) const {
    if (!sprite || !isVisible)
        return;
    // Negating only the x axis leaves the origin, and so the pivot, in place.
    const Transform facing{isMirrored ? -toScreen.xAxis : toScreen.xAxis, toScreen.yAxis, toScreen.origin};
    queue.add(*sprite, facing, tint.faded(alpha), sortingOrder);
}

} // namespace lk
