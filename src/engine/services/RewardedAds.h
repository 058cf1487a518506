#pragma once

#include "engine/core/Object.h"

#include <functional>

namespace lk {

/// Rewarded videos and the player's answer to the consent question. A built-in clip stands in for an
/// advertising network; nothing is sent anywhere.
class RewardedAds : public Object {
public:
    bool hasConsentAnswer() const;
    void storeConsent(bool isGiven);
    void initialize() { _isInitialized = true; }

    bool isVideoAvailable() const;
    /// Plays the clip over the whole screen, then tells whether it was watched to its end.
    void showVideo(const Object* owner, std::function<void(bool isEarned)> onFinished);

private:
    bool _isInitialized = false;
};

} // namespace lk
