#pragma once

#include <cstdint>

/// The wall clock in whole Unix seconds: the time base of everything that is saved.
namespace lk::RealTimeUtils {

std::int64_t getNowRealWorld();
std::int64_t passedSecondsSince(std::int64_t timestamp);
std::int64_t calcCdEndTime(std::int64_t cdSeconds);
/// Negative once the end has passed.
std::int64_t calcSecondsTillCdEndTime(std::int64_t cdEndTimestamp);

} // namespace lk::RealTimeUtils
