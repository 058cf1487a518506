/*
 * Initializes the adverts at once when a consent answer is stored, otherwise after asking.
 */
#include "foundation/services/UnionRewardedAdController.h"

#include "engine/core/Engine.h"
#include "engine/services/RewardedAds.h"

namespace lk {

void UnionRewardedAdController::start(const AskConsent& askConsent) {
    // The callback holds a reference to this object, which keeps it alive until the player
    // answers.
    if (engine().ads().hasConsentAnswer())
        engine().ads().initialize();
    else
        askConsent([self = Ref(this)](bool isConsent) { self->onConsent(isConsent); });
}

void UnionRewardedAdController::onConsent(bool isConsent) {
    engine().ads().storeConsent(isConsent);
    engine().ads().initialize();
}

} // namespace lk
