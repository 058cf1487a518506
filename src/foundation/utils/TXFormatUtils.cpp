/*
 * Splits a count of seconds into hours, minutes and seconds by division and remainder, and pads
 * each part to two digits.
 */
#include "foundation/utils/TXFormatUtils.h"

#include <fmt/core.h>

namespace lk::TXFormatUtils {
namespace {

constexpr std::int64_t kHour = 3600;

// The sign is written apart from the number, so that it takes no place in the padding: -5 gives
// "-05".
std::string twoDigits(std::int64_t number) {
    return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number));
}

std::string minutesAndSeconds(std::int64_t seconds) {
    return twoDigits(seconds % kHour / 60) + ":" + twoDigits(seconds % 60);
}

} // namespace

std::string toDurationString(std::int64_t seconds) {
    return twoDigits(seconds / kHour) + ":" + minutesAndSeconds(seconds);
}

std::string toCountdownString(std::int64_t seconds) {
    return seconds < kHour ? minutesAndSeconds(seconds) : toDurationString(seconds);
}

} // namespace lk::TXFormatUtils
