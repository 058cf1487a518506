/*
 * Draws numbers by scaling the output of a small 64-bit generator whose state moves on with each
 * draw.
 */
#include "engine/core/Random.h"

namespace lk {

int Random::range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first, since max - min can overflow an int. The product's upper half is the result:
    // with a span of 6, a draw of 2^31 gives 3.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((next() * span) >> 32));
}

float Random::range(float min, float max) {
    constexpr std::uint32_t kLargest = (1 << 24) - 1; // what a float holds exactly
    return min + (max - min) * (static_cast<float>(next() & kLargest) / kLargest);
}

// SplitMix64.
std::uint32_t Random::next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

} // namespace lk
