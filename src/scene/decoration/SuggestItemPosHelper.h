#pragma once

#include "engine/core/Math.h"
#include "foundation/math/TXDirection.h"

#include <optional>
#include <string_view>

namespace lk {

struct StaticItemVO;

/// The rules that every layout of the furniture must keep, and the search for a place that keeps them.
/// Both look at the model's rows and the map's obstacles, never at the views.
namespace SuggestItemPosHelper {

/// Puts a row that is not on the map at `tile`, and marks the tile as an obstacle.
void markRowAt(StaticItemVO& row, Vec2i tile);
/// Moves a row that is on the map, and its mark with it.
void moveRow(StaticItemVO& row, Vec2i tile, TXDirection direction);

/// The text key of the first rule that the layout breaks; nothing when it is valid.
std::optional<std::string_view> zxInvalidReason();
inline bool zxIsValid() {
    return !zxInvalidReason();
}

/// Places `sample`, which is in the model's lists but not yet on the map, as near to `last` as the rules
/// allow, and marks its tile. When `last` is outside the room, the search starts in the far corner.
/// False, with nothing marked, when no tile will do.
bool zxCalcSuggestItemPos(StaticItemVO& sample, Vec2i last);

} // namespace SuggestItemPosHelper
} // namespace lk
