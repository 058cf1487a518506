#pragma once

#include "engine/gui/Widgets.h"
#include "minigames/frame/MinigameHelper.h"

namespace lk {

/// The two ways out of every mini-game. Its layout extends the item "MinigameBottom".
class MinigameBottomBar : public gui::Component {
public:
    gui::Button& gemWinBtn() const { return *_gemWinBtn; }
    gui::Button& quitBtn() const { return *_quitBtn; }

private:
    gui::Child<gui::Button> _gemWinBtn{this, "gemWinBtn"};
    gui::Child<gui::Button> _quitBtn{this, "quitBtn"};
};

/// What the HUDs of all mini-games do alike: they fit the screen, offer the pass for gems, ask before
/// quitting, and go deaf once the play has its result. The layout has a MinigameBottomBar named "bottom".
///
///     class UIConnect3 : public gui::Bound<UIConnect3, MinigameHud> {
class MinigameHud : public gui::Component {
protected:
    enum class Fit { SafeArea, FullScreen };

    /// The first call of a HUD's `init`.
    void initFrame(Fit fit = Fit::SafeArea);

    /// A question has opened over the game.
    virtual void onPause() {}
    /// It was declined. Never called once the play has its result.
    virtual void onResume() {}
    /// The play has its result, whatever the cause.
    virtual void gameStop() {}
    /// The player has confirmed quitting: GAME_OVER, unless the game has a result window to show first.
    virtual void onConfirmFail();

private:
    /// The gems are paid: GAME_WIN. Settling the play stops the game's timers.
    static void onGemWin();
    void onQuitBtn();
    void resumeUnlessSettled();
    void onSettled();

    MinigameHelper _minigameHelper;
    gui::Child<MinigameBottomBar> _bottom{this, "bottom"};
};

/// Shows a text at twice its size, lets it spring back, and then shrinks it away.
void popAndShrink(gui::Widget& text);

} // namespace lk
