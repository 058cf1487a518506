#pragma once

#include "minigames/frame/MinigamePanels.h"
#include "minigames/killmole/UIMoleSlot.h"

namespace lk {

/// Shows a mole being hit, over and over; closing it starts the game.
class UIKMWelcomePanel : public BoundPanel<UIKMWelcomePanel, MinigameWelcomePanel> {
public:
    static constexpr auto URL = "ui://dz5sue8ay6rqd";

    void init(const Object* owner, std::function<void()> onClose);

private:
    gui::Child<UITapeAni> _tapeAni{this, "tapeAni"};
    gui::Child<UIHammerAni> _hammerAni{this, "hammerAni"};
};

/// Tells how many moles were hit in how long; closing it ends the game.
class UIKMResultPanel : public BoundPanel<UIKMResultPanel, MinigameResultPanel> {
public:
    static constexpr auto URL = "ui://dz5sue8ay6rqb";

    void init(bool isWinner, int beatNum, int inSeconds);
};

} // namespace lk
