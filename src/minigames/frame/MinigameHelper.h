#pragma once

#include "engine/core/Object.h"

#include <functional>

namespace lk {

namespace gui {
class Button;
}

/// Runs the button with which a mini-game is won for gems. It calls nothing once it is gone.
class MinigameHelper : public Object {
public:
    using Callback = std::function<void()>;

    /// A click calls `onAskingWait`, and the offer then ends in one of the other two.
    void autoHandleGemBtn(gui::Button& gemBtn, Callback onUsedGem, Callback onAskingWait, Callback onCancelGem);
    /// Takes no more gems, not even after a video that is playing now.
    void withdraw() { expire(); }

private:
    void onClickGemBtn();

    int _passLevelPrice = 0;
    Callback _onAskWait;
    Callback _onUsedGem;
    Callback _onCancelGem;
};

} // namespace lk
