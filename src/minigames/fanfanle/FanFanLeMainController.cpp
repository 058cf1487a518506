/*
 * Sets up the card game's scene with its backdrop and gives the shared controller the signals that
 * end a play and the way to hide the HUD. Setting up then opens that HUD.
 */
#include "minigames/fanfanle/FanFanLeMainController.h"

#include "foundation/GameFacade.h"
#include "foundation/config/SheetRows.h"
#include "minigames/fanfanle/FanFanLeNotifyConst.h"
#include "minigames/fanfanle/UIFanFanLeMain.h"
#include "minigames/frame/MinigameView.h"
#include "ui/UIViewController.h"

namespace lk {

FanFanLeMainController::FanFanLeMainController()
    : MinigameController({.gameWin = &FanFanLeNotifyConst::GAME_WIN,
                          .gameOver = &FanFanLeNotifyConst::GAME_OVER,
                          .background = kMeadowGreen,
                          .hideHud = &UIViewController::hideFanFanLeUI}) {
    add<MinigameBackdrop>("fanfanle");
}

int FanFanLeMainController::timeSeconds() const {
    // The first argument of the minigame is the time; an empty list makes this throw.
    return minigame().args.at(0);
}

void FanFanLeMainController::setUp() {
    current = this;
    GameFacade::vUI->showFanFanLeUI();
}

} // namespace lk
