/*
 * Judges a whole furniture layout from the model's lists and the map's obstacles, and searches for
 * a tile where one more piece keeps it valid. The search lists candidate tiles in order of
 * preference, then really puts the sample on one after another and runs the full check each time.
 * A row's tile and its obstacle mark must therefore change together. The sample must already be in
 * the model's lists, or its own aisles would go unchecked.
 */
#include "scene/decoration/SuggestItemPosHelper.h"

#include "foundation/GameFacade.h"
#include "foundation/math/TXMath.h"
#include "model/DinerModel.h"
#include "model/MapModel.h"

namespace lk::SuggestItemPosHelper {
namespace {

bool isFree(Vec2i tile) {
    return !GameFacade::mMap->isObs(tile);
}

bool isReachable(Vec2i tile) {
    const Vec2i door = GameFacade::mMap->getOutDoorPos();
    return !GameFacade::mMap->find(door.x, door.y, tile.x, tile.y).empty();
}

Vec2i behind(const StaticItemVO& piece) {
    return TXMath::getPosBehindMe(piece.x, piece.y, piece.direction, 1);
}

bool hasAisles(const StaticItemVO& piece) {
    return isFree(TXMath::getPosInFrontOfMe(piece.x, piece.y, piece.direction, 1)) && isFree(behind(piece));
}

// On failure the mark is taken off again, but the row keeps the last tile and facing tried.
bool suggestTryPos(StaticItemVO& sample, Vec2i tile) {
    if (!isFree(tile))
        return false;
    markRowAt(sample, tile);
    for (const TXDirection direction : {TXDirection::BR, TXDirection::BL}) {
        sample.direction = direction;
        if (zxIsValid())
            return true;
    }
    GameFacade::mMap->removeObstruct(tile);
    return false;
}

/// `last`, then the tiles of `area` in square rings around it.
std::vector<Vec2i> tilesAround(Vec2i last, const RectInt& area) {
    // `last` goes in without the `area` test, so it can lie just outside it, on a fence row.
    std::vector<Vec2i> tiles{last};
    const auto offer = [&](int dx, int dy) {
        if (const Vec2i tile = last + Vec2i{dx, dy}; area.contains(tile))
            tiles.push_back(tile);
    };
    // From a fence row the full size is needed: with `area` spanning x 1 to 9 and `last` at x 0,
    // ring 9 reaches x 9.
    for (int ring = 1; ring <= std::max(area.width, area.height); ++ring) {
        for (int dx = -ring; dx <= ring; ++dx) {
            offer(dx, -ring);
            offer(dx, ring);
        }
        // The corners were offered above, so ring 1 adds 6 tiles there and 2 here.
        for (int dy = 1 - ring; dy < ring; ++dy) {
            offer(-ring, dy);
            offer(ring, dy);
        }
    }
    return tiles;
}

std::vector<Vec2i> tilesFromFarCorner(const RectInt& area) {
    std::vector<Vec2i> tiles;
    for (int x = area.xMax() - 1; x >= area.xMin(); --x)
        for (int y = area.yMax() - 1; y >= area.yMin(); --y)
            tiles.emplace_back(x, y);
    return tiles;
}

} // namespace

void markRowAt(StaticItemVO& row, Vec2i tile) {
    GameFacade::mMap->addObstruct(tile);
    row.setTile(tile);
}

void moveRow(StaticItemVO& row, Vec2i tile, TXDirection direction) {
    // The old mark comes off first, so a turn on the same tile still ends with the tile marked.
    GameFacade::mMap->removeObstruct(row.tile());
    markRowAt(row, tile);
    row.direction = direction;
}

std::optional<std::string_view> zxInvalidReason() {
    const DinerModel& diner = *GameFacade::mDiner;
    for (const auto& stove : diner.cookerList()) {
        if (!hasAisles(*stove))
            return "炉灶前后都必须有过道";
        if (!isReachable(behind(*stove)))
            return "炉灶必须可抵达";
    }
    for (const auto& counter : diner.checkoutList())
        if (!hasAisles(*counter))
            return "收银台前后必须有过道";
    // A path can only end on a desk by way of a free tile beside it.
    for (const auto& desk : diner.deskList())
        if (!isReachable(desk->tile()))
            return "所有桌子四周必须有一格过道且可以抵达";
    for (const auto& chair : diner.chairList())
        if (!isReachable(chair->tile()))
            return "某些凳子被挡住";
    return std::nullopt;
}

bool zxCalcSuggestItemPos(StaticItemVO& sample, Vec2i last) {
    const RectInt& room = GameFacade::mMap->dinerRect();
    // The two rows along the fence are left for the player to fill by hand.
    const RectInt inner{room.x + 1, room.y + 1, room.width - 1, room.height - 1};
    const auto candidates = room.contains(last) ? tilesAround(last, inner) : tilesFromFarCorner(inner);
    // The test itself places the sample, and the search stops at the first success, so one tile at
    // most stays marked.
    return std::ranges::find_if(candidates, [&](Vec2i tile) { return suggestTryPos(sample, tile); }) !=
           candidates.end();
}

} // namespace lk::SuggestItemPosHelper
