#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <deque>

namespace lk {

class VWBaiXing;

/// Sends those at one till to their places in its line: the one paying (if any) and then those waiting,
/// in the order they came. The first stands at `till`, each next one a tile further along `away`, or
/// beside the one before where that tile is blocked; only when neither is free do two share a tile.
void lineUp(const Ref<VWBaiXing>& paying, const std::deque<Ref<VWBaiXing>>& waiting, Vec2i till, Vec2i away);

} // namespace lk
