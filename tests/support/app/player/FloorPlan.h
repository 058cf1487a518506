#pragma once

#include "engine/core/Math.h"
#include "foundation/math/TXDirection.h"

#include <optional>

/// Where the test player puts furniture: a plan that keeps the starter pieces where they are, leaves
/// every third row as an aisle, and fills up from the kitchen outwards as the room grows.
namespace lk::FloorPlan {

struct Spot {
    Vec2i tile{0, 0};
    /// Undefined where any will do.
    TXDirection direction = TXDirection::undefined;
};

/// The next free place for a kind of furniture (STATICITEM_TYPE_...); none when the room has no more.
/// Tables and stools that are bought in turn make seats.
std::optional<Spot> nextSpot(int type);

} // namespace lk::FloorPlan
