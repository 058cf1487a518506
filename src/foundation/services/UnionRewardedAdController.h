#pragma once

#include "engine/core/Object.h"

#include <functional>

namespace lk {

/// Switches the rewarded videos on, once the player has answered the consent question either way.
class UnionRewardedAdController : public Object {
public:
    using AskConsent = std::function<void(std::function<void(bool isConsent)> onAnswer)>;

    /// Asks only when no answer is stored.
    void start(const AskConsent& askConsent);
    void onConsent(bool isConsent);

    /// Whether a banner advert may be shown: from game entry on, once the tutorial is over. No banner is
    /// ever shown, so both only keep their values.
    bool enableBottomBanner = false;
    bool isShowBanner = false;
};

} // namespace lk
