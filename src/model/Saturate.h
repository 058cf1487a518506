#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lk {

/// Coins and counts are stored in 32 bits. They are worked out in 64 and stop at the limits instead of wrapping.
constexpr int saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr void addSaturating(int& total, std::int64_t change) {
    total = saturate(total + change);
}

constexpr void subtractSaturating(int& total, std::int64_t change) {
    total = saturate(total - change);
}

/// Price times quantity.
constexpr int multiplySaturating(int a, int b) {
    return saturate(std::int64_t{a} * b);
}

} // namespace lk
