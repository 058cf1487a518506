// The panel manager's mini-game HUD slots, defined here where the HUDs are known.

#include "minigames/blockshift/UIBlockShiftMain.h"
#include "minigames/connect3/UIConnect3.h"
#include "minigames/fanfanle/UIFanFanLeMain.h"
#include "minigames/killmole/UIKillMoleMain.h"
#include "minigames/tappyplane/UITappyPlaneMain.h"
#include "ui/UIViewController.h"

namespace lk {

// The show and the hide of one game must name the same slot, since the shared helpers work on the
// slot they are given. With two different slots, a game would hide another HUD than the one it
// showed.
UIConnect3& UIViewController::showConnect3UI() {
    return showMinigameHud(_uiConnect3);
}

void UIViewController::hideConnect3UI() {
    hideMinigameHud(_uiConnect3);
}

UIKillMoleMain& UIViewController::showKillMoleUI() {
    return showMinigameHud(_uiKillMoleMain);
}

void UIViewController::hideKillMoleUI() {
    hideMinigameHud(_uiKillMoleMain);
}

UIFanFanLeMain& UIViewController::showFanFanLeUI() {
    return showMinigameHud(_uiFanFanLeMain);
}

void UIViewController::hideFanFanLeUI() {
    hideMinigameHud(_uiFanFanLeMain);
}

UITappyPlaneMain& UIViewController::showTappyPlaneUI() {
    return showMinigameHud(_uiTappyPlaneMain);
}

void UIViewController::hideTappyPlaneUI() {
    hideMinigameHud(_uiTappyPlaneMain);
}

// BSMainController calls this in setUp, before it builds its grid.
UIBlockShiftMain& UIViewController::showBlockShiftUI() {
    return showMinigameHud(_uiBlockShiftMain);
}

// BSMainController passes this method's address to its base class as `hideHud`, so the signature
// has to keep fitting that field.
void UIViewController::hideBlockShiftUI() {
    hideMinigameHud(_uiBlockShiftMain);
}

} // namespace lk
