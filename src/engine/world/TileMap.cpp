/*
 * Keeps the tiles in one list in the order they were laid: drawing runs it forwards, so later
 * tiles cover earlier ones, and the lookup runs it backwards to meet the topmost first.
 */
#include "engine/world/TileMap.h"

#include "engine/world/SpriteQueue.h"

namespace lk {

void TileMap::addTile(Vec2 cell, const Sprite& sprite) {
    _tiles.push_back({cell, &sprite});
}

void TileMap::setTile(Vec2i cell, const Sprite& sprite) {
    clear({cell.x, cell.y, 1, 1});
    addTile(cell, sprite);
}

const Sprite* TileMap::tileAt(Vec2i cell) const {
    const auto found = std::ranges::find(_tiles.rbegin(), _tiles.rend(), Vec2(cell), &Tile::cell);
    return found == _tiles.rend() ? nullptr : found->sprite;
}

void TileMap::clear(const RectInt& cells) {
    const Rect area = Rect::between(cells.min(), cells.max());
    std::erase_if(_tiles, [&](const Tile& tile) { return area.contains(tile.cell); });
}

void TileMap::draw(SpriteQueue& queue, const Transform& toScreen, float alpha) const {
    for (const auto& [cell, sprite] : _tiles) {
        // Only the origin moves from tile to tile; the axes stay the map's own. Cell (3, 1) lies
        // at (1, 1) before toScreen.
        const Vec2 origin = toScreen * Vec2{(cell.x - cell.y) / 2, (cell.x + cell.y) / 4};
        queue.add(*sprite, {toScreen.xAxis, toScreen.yAxis, origin}, Color{}.faded(alpha), _sortingOrder);
    }
}

} // namespace lk
