/*
 * Derives an object's place and drawing order from its tile: a new tile moves the node, and the
 * new position then sorts its sprites.
 */
#include "scene/VWWorldObj.h"

#include "foundation/math/TXMath.h"
#include "scene/DrawOrder.h"

namespace lk {

VWWorldObj::VWWorldObj(float baseScale) : _bounce(*this, baseScale) {
    setScale(baseScale);
    setInteractive(false);
}

void VWWorldObj::setTilePos(Vec2i tile) {
    _tilePos = tile;
    calcPxPosAndSet();
}

void VWWorldObj::calcPxPosAndSet() {
    // The position comes first, because the depth is read from y.
    setPosition(TXMath::tilePosToWorldPoint(_tilePos));
    validateOrder();
}

TXDirection VWWorldObj::getInverseDirection() const {
    return TXMath::getInverseDirection(_direction);
}

Vec2i VWWorldObj::getPosInFrontOfMe(int distance) const {
    return TXMath::getPosInFrontOfMe(_tilePos.x, _tilePos.y, _direction, distance);
}

Vec2i VWWorldObj::getPosBehindMe(int distance) const {
    return TXMath::getPosBehindMe(_tilePos.x, _tilePos.y, _direction, distance);
}

void VWWorldObj::setVisible(bool isVisible) {
    _visible = isVisible;
    for (SpriteNode* picture : _spriteRenderers)
        picture->isVisible = isVisible;
}

Rect VWWorldObj::getGuideBBox() const {
    const Rect points = collider.bounds();
    return {worldPosition().x + points.x, worldPosition().y + points.y, points.width, points.height};
}

void VWWorldObj::validateOrder() {
    setOrder(depth());
}

int VWWorldObj::depth() const {
    return TXMath::calcSortOrder(y());
}

void VWWorldObj::setOrder(int order) {
    // Each depth owns kPerDepth consecutive orders: at depth 3 the sprites get 3 * kPerDepth, then
    // one more for each sprite added later. An object with more than kPerDepth sprites would run
    // into the next depth.
    int next = order * DrawOrder::kPerDepth;
    for (SpriteNode* picture : _spriteRenderers)
        picture->sortingOrder = next++;
}

} // namespace lk
