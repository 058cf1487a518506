#pragma once

namespace lk::TestFlightHelper {

/// Whether this build is handed out to testers, which no build for this platform is.
constexpr bool isTestFlight() {
    return false;
}

} // namespace lk::TestFlightHelper
