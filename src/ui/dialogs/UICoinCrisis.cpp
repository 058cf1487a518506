#include "ui/dialogs/UICoinCrisis.h"

#include "engine/core/Tween.h"
#include "foundation/config/TXLanguageService.h"
#include "ui/dialogs/UIConfirmVideoPlayBox.h"

namespace lk {
namespace {

constexpr Vec2 kOffScreen{-640, 115};
constexpr float kSlideSeconds = 0.5F;

} // namespace

void UICoinCrisis::init() {
    _tf->setText(localized("金币告急"));
    _btn->setTitle(localized("btn解决金币告急"));
    // The offer is the top bar's, so that it stands even if a customer's payment ends the warning meanwhile.
    _btn->onClick(this, [this] { UIConfirmVideoPlayBox::create(parent(), nullptr, RewardMode::COIN); });
    setPosition(kOffScreen);
    tween(this).moveXTo(0, kSlideSeconds, Ease::BackOut);
}

} // namespace lk
