/*
 * Fills the opening and winning panels from the controller of the current play, which both
 * dereference unchecked, so they may be opened only while a match-3 is running.
 */
#include "minigames/connect3/C3Panels.h"

#include "minigames/connect3/Connect3MainController.h"

namespace lk {

void UIC3WelcomePanel::init() {
    Connect3MainController& game = *Connect3MainController::current();
    welcome("connect3_title", "connect3_welcome", &game, [&game] { game.startGame(); });
    _targetIcon->setUrl(game.targetIconUrl());
}

void UIC3WinPanel::init() {
    openAsResult("connect3_found", true);
    _targetIcon->setUrl(Connect3MainController::current()->targetIconUrl());
}

} // namespace lk
