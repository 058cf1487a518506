#include "support/app/player/FloorPlan.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "model/MapModel.h"

namespace lk::FloorPlan {
namespace {

// Tiles count from the room's origin.
constexpr Vec2i kFirstStove{6, 5};
constexpr int kStoveRows[]{5, 4, 6, 3, 7, 1, 9, 10, 12};
constexpr int kStoolColumns[]{2, 9, 12, 15};
/// Taken only when the others are full: beyond the cooks, where a table needs an aisle on a long side.
constexpr int kLastStoolColumn = 8;
constexpr int kRows = 20;

bool isAisle(int row) {
    return row % 3 == 2;
}

std::vector<Spot> stools() {
    std::vector<Spot> spots;
    for (const int x : kStoolColumns)
        for (int y = 0; y < kRows; ++y)
            if (!isAisle(y))
                spots.push_back({{x, y}});
    std::ranges::stable_sort(spots, {}, [](const Spot& spot) {
        return std::abs(spot.tile.x - kFirstStove.x) + std::abs(spot.tile.y - kFirstStove.y);
    });
    for (int y = 0; y < kRows; ++y)
        if (!isAisle(y))
            spots.push_back({{kLastStoolColumn, y}});
    return spots;
}

std::vector<Spot> tables() {
    std::vector<Spot> spots = stools();
    for (Spot& spot : spots)
        ++spot.tile.x;
    return spots;
}

std::vector<Spot> stoves() {
    std::vector<Spot> spots;
    for (const int y : kStoveRows)
        spots.push_back({{kFirstStove.x, y}, TXDirection::TR});
    return spots;
}

std::vector<Spot> counters() {
    using enum TXDirection;
    return {{{0, 6}, TL}, {{0, 4}, BR}, {{0, 9}, TL}, {{0, 12}, TL}};
}

/// A screen between the kitchen and the far tables, then a row along the fence.
std::vector<Spot> ornaments() {
    std::vector<Spot> spots;
    for (const int y : {1, 3, 4, 6, 7, 9, 10, 12, 13, 15, 16})
        spots.push_back({{8, y}});
    for (const int y : {1, 15, 16, 17})
        spots.push_back({{0, y}});
    return spots;
}

std::vector<Spot> spotsFor(int type) {
    switch (type) {
    case Defines::STATICITEM_TYPE_DESK: return tables();
    case Defines::STATICITEM_TYPE_CHAIR: return stools();
    case Defines::STATICITEM_TYPE_COOKER: return stoves();
    case Defines::STATICITEM_TYPE_CHECKOUT: return counters();
    default: return ornaments();
    }
}

/// Whether a piece there has an aisle or a free tile on some side, however the room ends.
bool isClearOfTheFence(const RectInt& room, Vec2i tile) {
    const Vec2i inRoom = tile - room.min();
    const bool isLastColumn = inRoom.x == kLastStoolColumn || inRoom.x == kLastStoolColumn + 1;
    return !isLastColumn || (inRoom.y > 0 && inRoom.y + 1 < room.height);
}

/// From a piece's tile to the farthest that it needs: a stool's table, the place of whoever works there.
Vec2i reachOf(int type) {
    if (type == Defines::STATICITEM_TYPE_CHECKOUT)
        return {0, 1};
    return {type == Defines::STATICITEM_TYPE_DESK ? 0 : 1, 0};
}

} // namespace

std::optional<Spot> nextSpot(int type) {
    const MapModel& map = *GameFacade::mMap;
    for (Spot spot : spotsFor(type)) {
        spot.tile += map.dinerRect().min();
        if (map.dinerRect().contains(spot.tile + reachOf(type)) && !map.isObs(spot.tile) &&
            isClearOfTheFence(map.dinerRect(), spot.tile))
            return spot;
    }
    return std::nullopt;
}

} // namespace lk::FloorPlan
