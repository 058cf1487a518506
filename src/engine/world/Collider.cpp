/*
 * Makes box-shaped colliders and tests polygons for overlap, first by crossing edges and then by
 * containment.
 */
#include "engine/world/Collider.h"

namespace lk {
namespace {

// The sign of a cross product; a point exactly on the line counts as not left.
bool isLeftOf(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) > (to.y - from.y) * (point.x - from.x);
}

bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return isLeftOf(a, b, c) != isLeftOf(a, b, d) && isLeftOf(c, d, a) != isLeftOf(c, d, b);
}

} // namespace

Collider Collider::around(const Rect& area) {
    // The corners go round the edge in order, because neighbours, and the last with the first, are
    // joined as sides.
    return {{area.min(), {area.xMax(), area.y}, area.max(), {area.x, area.yMax()}}};
}

Collider Collider::box(Vec2 size, Vec2 center) {
    return around(Rect::between(center - size / 2.0F, center + size / 2.0F));
}

Rect Collider::bounds() const {
    // The minimum and maximum of an empty range are undefined.
    if (corners.empty())
        return {};
    const auto [left, right] = std::ranges::minmax(corners, {}, [](Vec2 corner) { return corner.x; });
    const auto [bottom, top] = std::ranges::minmax(corners, {}, [](Vec2 corner) { return corner.y; });
    return Rect::between({left.x, bottom.y}, {right.x, top.y});
}

bool polygonsOverlap(std::span<const Vec2> a, std::span<const Vec2> b) {
    if (a.empty() || b.empty())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (segmentsCross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()]))
                return true;
    // With no edges crossing, the polygons are either apart or one lies inside the other, so one
    // corner of each is enough to tell.
    return polygonContains(a, b.front()) || polygonContains(b, a.front());
}

} // namespace lk
