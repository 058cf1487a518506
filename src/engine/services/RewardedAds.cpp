#include "engine/services/RewardedAds.h"

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"

namespace lk {
namespace {
constexpr std::string_view kConsentKey = "adConsent";
constexpr int kUnanswered = -1;
} // namespace

bool RewardedAds::hasConsentAnswer() const {
    return engine().preferences().getInt(kConsentKey, kUnanswered) != kUnanswered;
}

void RewardedAds::storeConsent(bool isGiven) {
    engine().preferences().setInt(kConsentKey, isGiven ? 1 : 0);
}

bool RewardedAds::isVideoAvailable() const {
    return _isInitialized;
}

} // namespace lk
