#pragma once

#include "minigames/frame/MinigamePanels.h"

namespace lk {

/// Explains the card game; closing it starts the preview.
class UIFFWelcomePanel : public BoundPanel<UIFFWelcomePanel, MinigameWelcomePanel> {
public:
    static constexpr auto URL = "ui://0vy9sgpzj31q8";

    void init(const Object* owner, std::function<void()> onClose);
};

/// Tells how the card game went; closing it ends the game.
class UIFFResultPanel : public BoundPanel<UIFFResultPanel, MinigameResultPanel> {
public:
    static constexpr auto URL = "ui://0vy9sgpzj31q5";

    void init(bool isWinner, int seconds);
};

} // namespace lk
