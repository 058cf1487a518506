#pragma once

#include "engine/gui/Widgets.h"

namespace lk {

/// One card, with a piece of equipment on its face. It is dealt face up and takes a tap only while it
/// lies still and face down.
class UIFFCardLi : public gui::Bound<UIFFCardLi> {
public:
    static constexpr auto URL = "ui://0vy9sgpzcw39a";

    static constexpr float HALF_FLIP_DURATION = 0.15F;
    /// How long a card that is to turn back still shows its face.
    static constexpr float REVEAL_DURATION = 0.3F;

    void init();
    void setCard(int csvId);
    void gameStart();
    void flipBack();
    /// Marks the card as one of a pair. It stays face up.
    void disappear();

    int cardId() const { return _cardId; }
    bool isFaceDown() const { return !_isFlipping && !_isFaceUp; }

private:
    void tryFlip();
    void flipBackImmediately();
    void dispearImmediately();
    void onFlipComplete();

    int _cardId = 0;
    bool _isFlipping = false;
    /// As dealt, waiting for its partner, or paired.
    bool _isFaceUp = true;
    gui::Child<gui::Widget> _face{this, "face"}; ///< the picture with the ivory behind it
    gui::Child<gui::Loader> _iconLoader{this, "iconLoader"};
    gui::Child<gui::Image> _cardback{this, "cardback"};
    gui::Child<gui::Image> _checkmark{this, "checkmark"};
};

} // namespace lk
