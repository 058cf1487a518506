#pragma once

#include "minigames/frame/MinigameHud.h"
#include "minigames/frame/MinigamePanels.h"

namespace lk {

/// Explains the block puzzle.
class UIBSWelcomePanel : public BoundPanel<UIBSWelcomePanel, MinigameWelcomePanel> {
public:
    static constexpr auto URL = "ui://ujhlsr9in7j32";

    void init();

private:
    /// A row with a gap, then the block that fills it.
    gui::Children<gui::Graph, 6> _tiles{this, "tile"};
};

/// The block puzzle's pass and quit buttons.
class UIBSBottom : public gui::Bound<UIBSBottom, MinigameBottomBar> {
public:
    static constexpr auto URL = "ui://ujhlsr9ise4c1";
};

/// The block puzzle's HUD. The game has no clock and no score, so the bottom bar is all of it.
class UIBlockShiftMain : public gui::Bound<UIBlockShiftMain, MinigameHud> {
public:
    static constexpr auto URL = "ui://ujhlsr9ise4c0";

    void init();
};

} // namespace lk
