#pragma once

#include "engine/core/Spatial.h"

namespace lk {

/// The one orthographic view of the world, centred on its position. World y points up.
class Camera : public Spatial {
public:
    Transform toScreen() const;
    Vec2 worldToScreen(Vec2 worldPoint) const { return toScreen() * worldPoint; }
    Vec2 screenToWorld(Vec2 screenPoint) const { return toScreen().inverse() * screenPoint; }

    /// Half the visible height, in world units.
    float orthographicSize = 5;
    Color backgroundColor{0, 0, 0, 1};
};

} // namespace lk
