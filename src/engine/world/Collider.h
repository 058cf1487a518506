#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace lk {

/// The shape with which a node takes pointer events and touches other nodes, in the node's own space.
/// Without corners it is no shape at all.
struct Collider {
    static Collider around(const Rect& area);
    static Collider box(Vec2 size, Vec2 center = {0, 0});

    Rect bounds() const;

    std::vector<Vec2> corners;
    /// Tells those who touch it what it is.
    std::string tag;
    bool isEnabled = true;
};

/// Whether two polygons, convex or not, have any point in common.
bool polygonsOverlap(std::span<const Vec2> a, std::span<const Vec2> b);

} // namespace lk
