/*
 * Turns a card between its two sides and reports each one the player has turned up. A tap leads
 * through tryFlip() to turnOver(), and onFlipComplete() then dispatches the card on FLIPED_TRY for
 * the HUD to compare. The HUD answers with flipBack() or disappear(). The two flags keep taps out
 * while a card turns or shows its face.
 */
#include "minigames/fanfanle/UIFFCardLi.h"

#include "engine/core/Tween.h"
#include "foundation/services/SfxService.h"
#include "minigames/fanfanle/FanFanLeNotifyConst.h"
#include "model/OwnItemsModel.h"

namespace lk {
namespace {

constexpr Vec2 kEdgeOn{0, 1};

/// Narrows one side of a card to its edge and then widens the other.
Tween& turnOver(gui::Widget& from, gui::Widget& to, float delay) {
    // The halves run back to back: with a delay of 0.3 the first side is gone at 0.45 s and the
    // other is full at 0.6 s. The second tween is returned, so a then() on it waits for the whole
    // turn.
    constexpr float kHalf = UIFFCardLi::HALF_FLIP_DURATION;
    to.setVisible(true);
    to.setScale(kEdgeOn);
    tween(&from).wait(delay).scaleTo(kEdgeOn, kHalf, Ease::SineIn);
    return tween(&to).wait(delay + kHalf).scaleTo(1, kHalf, Ease::SineOut);
}

} // namespace

void UIFFCardLi::init() {
    _checkmark->setVisible(false);
}

void UIFFCardLi::setCard(int csvId) {
    _cardId = csvId;
    _iconLoader->setUrl(OwnItemsModel::getIconUrl(csvId));
    _cardback->setVisible(false);
}

void UIFFCardLi::gameStart() {
    flipBackImmediately();
    onClick(this, &UIFFCardLi::tryFlip);
}

void UIFFCardLi::flipBack() {
    flipBackImmediately();
}

void UIFFCardLi::disappear() {
    onClick.removeListener(this);
    dispearImmediately();
}

void UIFFCardLi::flipBackImmediately() {
    // Set before the wait begins, so a card that still shows its face already refuses taps.
    _isFlipping = true;
    _isFaceUp = false;
    turnOver(*_face, *_cardback, REVEAL_DURATION).then([this] { _isFlipping = false; });
}

void UIFFCardLi::dispearImmediately() {
    _checkmark->setVisible(true);
    _checkmark->setScale(1.6F);
    tween(_checkmark.get()).scaleTo(1, 0.25F, Ease::BackOut);
}

void UIFFCardLi::tryFlip() {
    if (!isFaceDown())
        return;
    _isFlipping = true;
    SfxService::playSfx(SfxService::SFX_BTN);
    turnOver(*_cardback, *_face, 0).then([this] { onFlipComplete(); });
}

void UIFFCardLi::onFlipComplete() {
    _isFlipping = false;
    _isFaceUp = true;
    FanFanLeNotifyConst::FLIPED_TRY.dispatch(*this);
}

} // namespace lk
