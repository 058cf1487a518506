/*
 * Holds the longer calculations behind the spring, the polygon test and the affine maps.
 */
#include "engine/core/Math.h"

namespace lk {

// Evaluates the spring's exact solution over the step instead of adding up small pushes, so a long
// frame does not overshoot into instability. smoothSeconds is a divisor and must be above zero.
float smoothDamp(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds) {
    const float omega = 2 / smoothSeconds;
    const float decay = std::exp(-omega * deltaSeconds);
    const float offset = current - target;
    const float push = (velocity + omega * offset) * deltaSeconds;
    velocity = (velocity - omega * push) * decay;
    return target + (offset + push) * decay;
}

bool polygonContains(std::span<const Vec2> corners, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[previous];
        // Each edge crossed to the right of the point flips the answer. The first test also rules
        // out level edges, so the division never meets a zero height.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

Transform Transform::from(Vec2 position, Vec2 scale, float degrees) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees * kPi / 180);
    const float cosine = std::cos(degrees * kPi / 180);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9F;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // turn() ignores the origin, so this picks the offset that sends the old origin back to zero.
    result.origin = -result.turn(origin);
    return result;
}

// Absolute axis parts give the extent without mapping four corners: with axes (0, 1) and (-1, 0),
// a 4 by 2 rectangle becomes 2 by 4.
Rect Transform::bounds(const Rect& rect) const {
    const Vec2 center = *this * rect.center();
    const float width = std::abs(xAxis.x) * rect.width + std::abs(yAxis.x) * rect.height;
    const float height = std::abs(xAxis.y) * rect.width + std::abs(yAxis.y) * rect.height;
    return {center.x - width / 2, center.y - height / 2, width, height};
}

} // namespace lk
