/*
 * Shortens large numbers by dividing by a power of a thousand, rounding, and only then adding
 * separators and a unit letter.
 */
#include "foundation/utils/BigNumberFormat.h"

#include <fmt/core.h>

#include <algorithm>

namespace lk::BigNumberFormat {
namespace {

std::string grouped(std::string number) {
    // The search starts past the sign, so no comma can follow it: "-123" stays whole and "-1234"
    // becomes "-1,234".
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    for (std::size_t end = std::min(number.find('.'), number.size()); end > firstDigit + 3;)
        number.insert(end -= 3, ",");
    return number;
}

} // namespace

std::string format(int value) {
    // Largest first, so that the first match wins. Rounding comes after the choice, which is why
    // 999'999 stays in K as "1,000.0K". Negative numbers match no size and are written out in
    // full.
    for (const auto& [size, unit] : {std::pair{1'000'000'000, 'G'}, {1'000'000, 'M'}, {1'000, 'K'}})
        if (value >= size)
            return grouped(fmt::format("{:.1f}", static_cast<float>(value) / static_cast<float>(size))) + unit;
    return grouped(std::to_string(value));
}

std::string format(float value) {
    constexpr std::string_view kUnits = "KMGTPEZYBNDC";
    constexpr double kThousand = 1000;
    if (value < kThousand)
        return fmt::format("{:.1f}", value);
    // The last unit takes everything above it too.
    std::size_t unit = 0;
    double size = kThousand;
    // 12'345'678 climbs one step beyond K and gives "12.346M".
    while (unit + 1 < kUnits.size() && value >= size * kThousand) {
        size *= kThousand;
        ++unit;
    }
    return grouped(fmt::format("{:.3f}", value / size)) + kUnits[unit];
}

} // namespace lk::BigNumberFormat
