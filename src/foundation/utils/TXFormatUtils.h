#pragma once

#include <cstdint>
#include <string>

namespace lk::TXFormatUtils {

/// "01:02:05"; the hours run on past 24.
std::string toDurationString(std::int64_t seconds);
/// "59:59" below an hour, otherwise as toDurationString.
std::string toCountdownString(std::int64_t seconds);

} // namespace lk::TXFormatUtils
