/*
 * Reads the platform's clock and derives elapsed and remaining times from it.
 */
#include "foundation/time/RealTimeUtils.h"

#include "engine/core/Engine.h"

namespace lk::RealTimeUtils {

std::int64_t getNowRealWorld() {
    return engine().platform().unixSeconds();
}

std::int64_t passedSecondsSince(std::int64_t timestamp) {
    return getNowRealWorld() - timestamp;
}

std::int64_t calcCdEndTime(std::int64_t cdSeconds) {
    return cdSeconds + getNowRealWorld();
}

std::int64_t calcSecondsTillCdEndTime(std::int64_t cdEndTimestamp) {
    // Exactly 0 at the end itself: an end of 1000 at time 940 leaves 60.
    return cdEndTimestamp - getNowRealWorld();
}

} // namespace lk::RealTimeUtils
