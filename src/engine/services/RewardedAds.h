#pragma once

#include "engine/core/Object.h"

#include <functional>

namespace lk {

class Atlas;
class VideoClip;

/// Rewarded videos and the player's answer to the consent question. A built-in clip stands in for an
/// advertising network; nothing is sent anywhere.
class RewardedAds : public Object {
public:
    bool hasConsentAnswer() const;
    void storeConsent(bool isGiven);
    void initialize();

    /// Once initialised, and while none is playing.
    bool isVideoAvailable() const;
    /// Plays the clip over the whole screen, then tells whether it was watched to its end.
    void showVideo(const Object* owner, std::function<void(bool isEarned)> onFinished);

    /// The back key closes a playing clip, and then nothing beneath hears of it. The engine calls this.
    void handleInput();

private:
    const Atlas* _pictures = nullptr;
    Ref<VideoClip> _clip;
};

} // namespace lk
