#pragma once

#include "engine/core/Object.h"

namespace lk {

class VWWorldObj;

/// A progress bar over a world object, for the cooking or checkout that the player does in person.
struct PlayerProgressVO {
    float cur = 0;          ///< seconds gone
    float max = 0;          ///< seconds in all
    bool isAutoRun = false; ///< the bar advances by itself
    Ref<VWWorldObj> vObj;   ///< what it stands over; an object has one bar at most
};

} // namespace lk
