/*
 * Joins the countdown to the HUD, so that running out of time loses the play.
 */
#include "minigames/frame/TimedMinigameHud.h"

#include "minigames/frame/MinigameController.h"

namespace lk {

void TimedMinigameHud::startCountdown(int seconds, gui::Text& timeTf) {
    _countdown.onTick.addListener(&timeTf, [&timeTf](const std::string& timeLeft) {
        // A preview made with popAndShrink() leaves the text at scale zero.
        timeTf.setScale(1);
        timeTf.setText(timeLeft);
    });
    _countdown.onTimeUp.addListener(this, &TimedMinigameHud::showLosePanel);
    _countdown.start(seconds);
}

void TimedMinigameHud::endWith(bool isWinner) {
    // Settling stops the clock but keeps its count for secondsUsed().
    if (MinigameController::running->settle(isWinner))
        openResultPanel(isWinner, _countdown.secondsUsed());
}

} // namespace lk
