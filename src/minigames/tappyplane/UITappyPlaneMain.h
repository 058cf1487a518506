#pragma once

#include "minigames/frame/MinigameHud.h"

namespace lk {

/// Shows how to fly, until the first touch. Touches pass through it.
class UITPWelcome : public gui::Bound<UITPWelcome> {
public:
    static constexpr auto URL = "ui://kgvtt7qk1241h7";

    void init();

private:
    gui::Child<gui::Text> _up{this, "up"};
    gui::Child<gui::Text> _down{this, "down"};
};

/// The flying game's pass and quit buttons.
class UITPBottom : public gui::Bound<UITPBottom, MinigameBottomBar> {
public:
    static constexpr auto URL = "ui://kgvtt7qkkyds2";
};

/// The flying game's HUD: the count of stars, the welcome and the two buttons.
class UITappyPlaneMain : public gui::Bound<UITappyPlaneMain, MinigameHud> {
public:
    static constexpr auto URL = "ui://kgvtt7qkkyds1";

    void init();
    void setStars(int starsEarned, int starsRequired);
    void hideWelcome();

private:
    void onPause() override;
    void onResume() override;

    gui::Child<gui::Controller> _isShowWelcome{this, "isShowWelcome"};
    /// All but the sky, within the safe area.
    gui::Child<gui::Group> _safe{this, "safe"};
    gui::Child<gui::Text> _score{this, "score"};
    gui::Child<UITPWelcome> _welcome{this, "welcome"};
};

} // namespace lk
