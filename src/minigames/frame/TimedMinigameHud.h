#pragma once

#include "minigames/frame/MinigameCountdown.h"
#include "minigames/frame/MinigameHud.h"

namespace lk {

/// The HUD of a game that is played against the clock and ends in a result window. An open question
/// holds the clock; running out of time and quitting both lose.
class TimedMinigameHud : public MinigameHud {
protected:
    /// The time left goes to `timeTf`, from a second after this call.
    void startCountdown(int seconds, gui::Text& timeTf);
    /// Each does nothing once the play has its result.
    void showWinPanel() { endWith(true); }
    void showLosePanel() { endWith(false); }

    virtual void openResultPanel(bool isWinner, int secondsUsed) = 0;
    void gameStop() override { _countdown.stop(); }

private:
    void onPause() final { _countdown.paused = true; }
    void onResume() final { _countdown.paused = false; }
    void onConfirmFail() final { showLosePanel(); }
    void endWith(bool isWinner);

    MinigameCountdown _countdown;
};

} // namespace lk
