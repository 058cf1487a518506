/*
 * Sets up the mole game's scene with its backdrop and HUD, and reads its limits from the row's
 * arguments: the time first, then the desired count.
 */
#include "minigames/killmole/KillMoleMainController.h"

#include "foundation/GameFacade.h"
#include "foundation/config/SheetRows.h"
#include "minigames/frame/MinigameView.h"
#include "minigames/killmole/KillMoleNotifyConst.h"
#include "minigames/killmole/UIKillMoleMain.h"
#include "ui/UIViewController.h"

namespace lk {

KillMoleMainController::KillMoleMainController()
    : MinigameController({.gameWin = &KillMoleNotifyConst::GAME_WIN,
                          .gameOver = &KillMoleNotifyConst::GAME_OVER,
                          .hideHud = &UIViewController::hideKillMoleUI}) {
    add<MinigameBackdrop>("killmole");
}

int KillMoleMainController::timeSeconds() const {
    // The row is known only from start() on, so not yet in the constructor. A missing argument
    // throws.
    return minigame().args.at(0);
}

int KillMoleMainController::desiredCount() const {
    return minigame().args.at(1);
}

void KillMoleMainController::setUp() {
    // Set first, so that it already names this play while the HUD is being shown.
    current = this;
    GameFacade::vUI->showKillMoleUI();
}

} // namespace lk
