/*
 * Turns linear progress into eased progress through one switch, with helpers for the back and
 * bounce curves. The out forms mirror the in forms as 1 - f(1 - t).
 */
#include "engine/core/Ease.h"

#include "engine/core/Math.h"

namespace lk {
namespace {

constexpr float kOvershoot = 1.70158F; // backs up by a tenth

float backIn(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float backInOut(float t) {
    constexpr float kHalfOvershoot = kOvershoot * 1.525F;
    // Both halves give 0.5 at t = 0.5, since backIn(1) is 1 for any overshoot, so the curve does
    // not jump.
    return t < 0.5F ? backIn(2 * t, kHalfOvershoot) / 2 : 1 - backIn(2 - 2 * t, kHalfOvershoot) / 2;
}

/// A fall and three bounces, each a quarter as high as the one before.
float bounceOut(float t) {
    const float time = t * 2.75F;
    // Each parabola is 1 where it meets its neighbour: the second dips to 0.75 at time 1.5 and is
    // back at 0.25 + 0.75 = 1 at time 2.
    const auto arc = [time](float apex, float depth) { return (time - apex) * (time - apex) + 1 - depth; };
    if (time < 1)
        return arc(0, 1);
    if (time < 2)
        return arc(1.5F, 1.0F / 4);
    return time < 2.5F ? arc(2.25F, 1.0F / 16) : arc(2.625F, 1.0F / 64);
}

} // namespace

float eased(Ease ease, float t) {
    // Pins the end to exactly 1, whatever the rounding; t below 0 is not clamped.
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::QuadOut: return t * (2 - t);
    case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
    case Ease::SineOut: return std::sin(t * kPi / 2);
    case Ease::SineInOut: return (1 - std::cos(t * kPi)) / 2;
    case Ease::BackIn: return backIn(t, kOvershoot);
    case Ease::BackOut: return 1 - backIn(1 - t, kOvershoot);
    case Ease::BackInOut: return backInOut(t);
    case Ease::BounceOut: return bounceOut(t);
    }
    return t;
}

} // namespace lk
