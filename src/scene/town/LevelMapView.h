#pragma once

#include "engine/world/Node.h"

namespace lk {

class TileMap;
struct LevelMap;

/// The picture of one level's map: the town's ground, greenery and buildings, and the restaurant's floor.
class LevelMapView final : public Node {
public:
    /// The ground is cut out of `room`, to make way for the floor.
    LevelMapView(const LevelMap& map, const RectInt& room);

    void setFloor(Vec2i tile, int resId);
    void clearFloor();
    const TileMap& tilemapFloor() const { return _tilemapFloor; }

    /// The fence, pillars and gate lamps, which come and go with the restaurant itself.
    Node& enclosure() const { return _enclosure; }

private:
    TileMap& _tilemapFloor;
    Node& _enclosure;
};

} // namespace lk
