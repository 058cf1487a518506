#include "engine/services/RewardedAds.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/services/Assets.h"
#include "engine/services/Preferences.h"
#include "engine/services/VideoClip.h"

namespace lk {
namespace {
constexpr std::string_view kConsentKey = "adConsent";
constexpr int kUnanswered = -1;
/// Shown only while a clip plays, so the display's copies are made for each showing and let go after it.
constexpr std::string_view kPictures = "Assets/Atlas/video.atlas";
} // namespace

bool RewardedAds::hasConsentAnswer() const {
    return engine().preferences().getInt(kConsentKey, kUnanswered) != kUnanswered;
}

void RewardedAds::storeConsent(bool isGiven) {
    engine().preferences().setInt(kConsentKey, isGiven ? 1 : 0);
}

void RewardedAds::initialize() {
    _pictures = &engine().assets().atlas(std::string(kPictures), Assets::Drawn::later);
}

bool RewardedAds::isVideoAvailable() const {
    return _pictures && !_clip;
}

void RewardedAds::showVideo(const Object* owner, std::function<void(bool isEarned)> onFinished) {
    if (!isVideoAvailable()) {
        onFinished(false);
        return;
    }
    _clip = &VideoClip::show(engine().assets().atlas(std::string(kPictures)));
    // Let go first, so that a caller who shows the clip again at once keeps its new copies.
    _clip->onFinished.addOnce(this, [](bool) { engine().assets().releasePictures(std::string(kPictures)); });
    _clip->onFinished.addOnce(owner, std::move(onFinished));
}

void RewardedAds::handleInput() {
    if (_clip && engine().input().takeBackPress())
        _clip->finish(false);
}

} // namespace lk
