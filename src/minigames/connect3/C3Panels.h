#pragma once

#include "minigames/frame/MinigamePanels.h"

namespace lk {

/// Shows the item to find; closing it starts the match-3.
class UIC3WelcomePanel : public BoundPanel<UIC3WelcomePanel, MinigameWelcomePanel> {
public:
    static constexpr auto URL = "ui://pp76jm0fjyurf";

    void init();

private:
    gui::Child<gui::Loader> _targetIcon{this, "targetIcon"};
};

/// Shows the item that was found; closing it ends the match-3 as won.
class UIC3WinPanel : public BoundPanel<UIC3WinPanel, MinigamePanel> {
public:
    static constexpr auto URL = "ui://pp76jm0f770b8";

    void init();

private:
    gui::Child<gui::Loader> _targetIcon{this, "targetIcon"};
};

} // namespace lk
