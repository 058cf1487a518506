#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/world/Node.h"

namespace lk {

/// Flat sprites on an isometric grid, all of one sorting order and drawn as they were laid. Cell
/// (x, y) lies at ((x − y) / 2, (x + y) / 4); a cell can hold several sprites, and any cell exists.
class TileMap : public Node {
public:
    explicit TileMap(int sortingOrder) : _sortingOrder(sortingOrder) {}

    /// Lays a sprite over whatever is there.
    void addTile(Vec2 cell, const Sprite& sprite);
    /// Makes `sprite` the cell's only one.
    void setTile(Vec2i cell, const Sprite& sprite);
    /// The topmost sprite of the cell, or null.
    const Sprite* tileAt(Vec2i cell) const;
    void clear(const RectInt& cells);
    void clear() { _tiles.clear(); }

protected:
    void draw(SpriteQueue& queue, const Transform& toScreen, float alpha) const override;

private:
    struct Tile {
        Vec2 cell;
        const Sprite* sprite;
    };

    int _sortingOrder;
    std::vector<Tile> _tiles;
};

} // namespace lk
