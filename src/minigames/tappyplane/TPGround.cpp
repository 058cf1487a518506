/*
 * Builds the gorge and scrolls it as one node. The tiles keep their places in the node, while
 * rocks are laid a period ahead and dropped once they are far behind. _sceneX turns a rock's
 * scroll distance into a local x, so moveStep has to change it, the rocks' positions and the
 * node's own x together for the jump to stay unseen.
 */
#include "minigames/tappyplane/TPGround.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "minigames/tappyplane/TPDefines.h"
#include "minigames/tappyplane/TPRock.h"

namespace lk {
namespace {

/// Two cover the scrolling; the third is for the extra period that the winning flight crosses.
constexpr int kTilesPerSide = 3;
constexpr float kSurfaceY = 2.5F;
/// Deeper than any screen shows, and than the plane gets in one frame.
constexpr float kTileDepth = 100;
/// Where a tile's picture ends and plain colour takes over.
constexpr float kPaintedDepth = 3.4F;

void moveOutward(Node& node, float distance, float seconds, float delay = 0) {
    // copysign takes the direction from the node's side: with a distance of 1, a floor tile at
    // -2.5 goes to -3.5 and a roof tile at 2.5 to 3.5.
    tween(&node).wait(delay).moveYTo(node.y() + std::copysign(distance, node.y()), seconds, Ease::BackOut);
}

} // namespace

void TPGround::init() {
    for (int i = 0; i < kTilesPerSide; ++i)
        for (const bool isRoof : {false, true})
            addTile(static_cast<float>(i) * DESIGN_WIDTH, isRoof);
    addRocks(0, DESIGN_WIDTH);
    addRocks(DESIGN_WIDTH, DESIGN_WIDTH);
}

void TPGround::moveStep(float dt) {
    setX(x() - MOVE_SPEED * dt);
    if (x() >= -DESIGN_WIDTH)
        return;
    // Must run while _sceneX and the local positions still agree. At the second jump _sceneX is 8,
    // so the rocks at distances under 8 go.
    removeRocks(_sceneX - DESIGN_WIDTH, DESIGN_WIDTH);
    _sceneX += DESIGN_WIDTH;
    // All that rides on the ground keeps its place on the screen: the puffs as well as the rocks.
    for (const auto& child : children())
        if (std::ranges::find(_groundPool, child.get(), &Ref<Node>::get) == _groundPool.end())
            child->setX(child->x() - DESIGN_WIDTH);
    // Comes after the shift, because addRock already uses the new _sceneX; laid earlier, these
    // rocks would be moved back a period too far.
    addRocks(_sceneX + DESIGN_WIDTH, DESIGN_WIDTH);
    setX(x() + DESIGN_WIDTH);
}

void TPGround::playWinAnim() {
    const float stagger = 0.9F / static_cast<float>(_rockPool.size());
    for (std::size_t i = 0; i < _rockPool.size(); ++i)
        moveOutward(*_rockPool[i], 4, 0.3F, stagger * static_cast<float>(i));
    tween(this).moveXTo(x() - DESIGN_WIDTH, 1.5F, Ease::Linear);
    for (const Ref<Node>& tile : _groundPool)
        moveOutward(*tile, 1, 0.2F);
}

void TPGround::addTile(float x, bool isRoof) {
    const float outward = isRoof ? 1 : -1;
    auto& tile = add<SpriteNode>(TPDefines::sprite(isRoof ? "roof" : "floor"), TPDefines::kGroundOrder);
    tile.setPosition({x, outward * kSurfaceY});
    tile.collider = Collider::box({DESIGN_WIDTH, kTileDepth}, {0, outward * kTileDepth / 2});
    // Floor and roof share the rocks' tag, so the plane crashes into them in the same way.
    tile.collider.tag = TPDefines::kRockTag;
    _groundPool.emplace_back(&tile);

    auto& depths = tile.add<SpriteNode>(TPDefines::sprite(isRoof ? "roofDepths" : "floorDepths"), tile.sortingOrder);
    depths.setY(outward * (kPaintedDepth + kTileDepth / 2));
    depths.setScale({DESIGN_WIDTH, kTileDepth});
}

void TPGround::addRocks(float fromX, float rangeW) {
    // Carries the gap over from the last range: if the next rock was due at 9.5, fmod gives 1.5
    // and a fromX of 8 restores 9.5. This holds while fromX is a multiple of the period and no
    // interval is longer than it.
    float rockX = std::fmod(_lastRockX, DESIGN_WIDTH) + fromX;
    while (rockX < fromX + rangeW) {
        addRock(rockX, nextI++ % 2 == 1);
        rockX += engine().random().range(ROCK_INTERVAL_MIN, ROCK_INTERVAL_MAX);
    }
    _lastRockX = rockX;
}

void TPGround::addRock(float x, bool isDown) {
    Random& random = engine().random();
    const float rootY = random.range(ROCK_ROOT_Y_MIN, ROCK_ROOT_Y_MAX);
    auto& rock = add<TPRock>(random.pick(isDown ? rockDownTemplateList : rockTemplateList));
    rock.setPosition({x - _sceneX, isDown ? rootY : -rootY});
    _rockPool.emplace_back(&rock);
}

void TPGround::removeRocks(float fromX, float rangeW) {
    while (!_rockPool.empty() && _sceneX + _rockPool.front()->x() < fromX + rangeW) {
        _rockPool.front()->destroy();
        _rockPool.pop_front();
    }
}

} // namespace lk
