/*
 * Puts short-lived pictures on the UI root and lets tweens carry them to an icon, with a sound for
 * each. Both makeFly overloads get their picture from launch and run several tweens on it side by
 * side. The tween that moves a picture also disposes of it on landing, so nothing is kept here
 * between calls.
 */
#include "ui/widgets/CoinFlyAnim.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/gui/Image.h"
#include "engine/gui/Root.h"
#include "foundation/services/SfxService.h"

namespace lk::CoinFlyAnim {
namespace {

constexpr float kFlightSeconds = 0.6F;
constexpr float kSecondsBetweenCopies = 0.1F;
// Longer than the flight, so a picture is disposed of after 0.6 seconds while its fade is still
// under way.
constexpr float kFadeSeconds = 1;
constexpr float kSmallScale = 0.5F;
constexpr Vec2 kPictureSize{64, 64};

/// An empty picture on top of the root, placed by its centre.
gui::Loader& launch(Vec2 size, Vec2 uiPos, std::string_view sfxType) {
    auto& flier = gui::make<gui::Loader>();
    flier.setName("flyingIcon");
    flier.setTouchable(false);
    flier.setSize(size);
    flier.setPivot({0.5F, 0.5F}, true);
    flier.setPosition(uiPos);
    engine().ui().addChild(flier);
    SfxService::playSfx(sfxType);
    return flier;
}

Vec2 centerOf(const gui::Widget& widget) {
    return widget.localToRoot(widget.size() / 2.0F);
}

} // namespace

void makeFly(const gui::Image& icon, std::string_view sfxType, Vec2 uiPos, int num) {
    for (int i = 0; i < std::clamp(num, 1, kMostCopies); ++i) {
        const float delay = kSecondsBetweenCopies * static_cast<float>(i);
        gui::Loader& copy = launch(icon.size(), uiPos, sfxType);
        copy.setSprite(icon.sprite());
        copy.setScale(kSmallScale);
        // The copies are all made at once and wait unseen. With a num of 3 they set off after 0,
        // 0.1 and 0.2 seconds, and the fade of no length shows each as its turn comes.
        copy.setAlpha(0);
        tween(&copy).wait(delay).fadeTo(1, 0).scaleTo(icon.scale(), kFlightSeconds, Ease::BackInOut);
        tween(&copy).wait(delay).moveTo(centerOf(icon), kFlightSeconds).then([&copy] { copy.dispose(); });
    }
}

void makeFly(std::string_view iconUrl, std::string_view sfxType, const gui::Widget& toIcon, Vec2 uiPos) {
    gui::Loader& flier = launch(kPictureSize, uiPos, sfxType);
    flier.setUrl(iconUrl);
    tween(&flier).scaleTo(kSmallScale, kFadeSeconds, Ease::BackIn);
    tween(&flier).fadeTo(0, kFadeSeconds, Ease::SineIn);
    tween(&flier).moveTo(centerOf(toIcon), kFlightSeconds, Ease::SineIn).then([&flier] { flier.dispose(); });
}

} // namespace lk::CoinFlyAnim
