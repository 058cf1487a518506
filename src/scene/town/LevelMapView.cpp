/*
 * Builds the scenery of a level from its LevelMap, all in the constructor; the methods afterwards
 * change just the floor. Sprite names are first resolved into a table, which ground, props and
 * buildings index. Props and buildings go through stand(), which derives both position and draw
 * order from the tile.
 */
#include "scene/town/LevelMapView.h"

#include "engine/world/TileMap.h"
#include "foundation/loaders/TileResModel.h"
#include "foundation/math/TXMath.h"
#include "model/LevelMap.h"
#include "scene/DrawOrder.h"
#include "scene/SceneSprite.h"
#include "scene/town/VWBuilding.h"

namespace lk {
namespace {

void stand(SpriteNode& node, const Sprite* picture, Vec2 tile, int orderBias) {
    node.sprite = picture;
    node.setPosition(TXMath::calcPxPos(tile.x, tile.y));
    // The bias settles the order of things at the same depth: were kPerDepth 10, depth 3 with bias
    // 2 would give 32.
    node.sortingOrder = TXMath::calcSortOrder(tile.x, tile.y) * DrawOrder::kPerDepth + orderBias;
}

} // namespace

LevelMapView::LevelMapView(const LevelMap& map, const RectInt& room)
    : _tilemapFloor(add<TileMap>(DrawOrder::kFloor)), _enclosure(add()) {
    std::vector<const Sprite*> pictures;
    // Names without a picture keep their place in the table, or the indices after them would
    // shift.
    for (const std::string& spriteName : map.sprites)
        pictures.push_back(sceneSprite(spriteName));

    auto& ground = add<TileMap>(DrawOrder::kGround);
    for (const MapGround& patch : map.ground)
        if (const Sprite* picture = pictures[patch.sprite])
            ground.addTile(patch.tile, *picture);
    // Comes after all patches are laid, or a later one could cover the room again.
    ground.clear(room);

    const Vec2 margin{0.5F, 0.5F};
    // Half a tile is added on each side, so a room from 2 to 5 takes in props from 1.5 to 5.5,
    // such as a fence on its edge.
    const Rect premises = Rect::between(Vec2(room.min()) - margin, Vec2(room.max()) + margin);
    for (const MapProp& prop : map.props) {
        auto& node = (premises.contains(prop.tile) ? _enclosure : *this).add<SpriteNode>();
        node.isMirrored = prop.isMirrored;
        stand(node, pictures[prop.sprite], prop.tile, prop.orderBias);
    }

    for (const MapBuilding& building : map.buildings)
        stand(add<VWBuilding>(static_cast<TownFunction>(building.function), building.outline),
              pictures[building.sprite], building.tile, 0);
}

void LevelMapView::setFloor(Vec2i tile, int resId) {
    _tilemapFloor.setTile(tile, GameFacade::mTileRes->getTile(resId));
}

void LevelMapView::clearFloor() {
    _tilemapFloor.clear();
}

} // namespace lk
