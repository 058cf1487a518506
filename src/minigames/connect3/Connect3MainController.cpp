/*
 * Builds the scene of a match-3 and hands its goal to the board layer. Setting up reads the goal,
 * opens the HUD and then creates the layer; play itself waits until startGame is called.
 */
#include "minigames/connect3/Connect3MainController.h"

#include "foundation/GameFacade.h"
#include "foundation/config/SheetRows.h"
#include "minigames/connect3/C3Backgrounds.h"
#include "minigames/connect3/C3Defines.h"
#include "minigames/connect3/C3GameLayer.h"
#include "minigames/connect3/Connect3NotifyConsts.h"
#include "minigames/connect3/UIConnect3.h"
#include "model/OwnItemsModel.h"
#include "scene/DinerSceneView.h"
#include "ui/UIViewController.h"

namespace lk {

Connect3MainController::Connect3MainController()
    : MinigameController({.gameWin = &Connect3NotifyConsts::GAME_WIN,
                          .gameOver = &Connect3NotifyConsts::GAME_OVER,
                          .hideHud = &UIViewController::hideConnect3UI}) {
    add<MinigameBackdrop>(C3Defines::connect3SpriteAtlas);
    add<C3TopBg>();
    add<C3BottomBg>();
}

// Called when the welcome panel closes. It needs the layer that prepareGame creates.
void Connect3MainController::startGame() {
    _c3Layer->startGame();
}

std::string Connect3MainController::targetIconUrl() const {
    return OwnItemsModel::getIconUrl(_targetItemId);
}

void Connect3MainController::setUp() {
    current = this;
    // A training ends here, before the HUD and the board layer are made.
    if (GameFacade::vDiner->minigameTrainEmployeeVO()) {
        finish(false);
        return;
    }
    // The goal is read before the HUD opens, since the top bar takes the count and the item from
    // this controller when it initialises.
    _desiredCount = minigame().args.at(0);
    _targetItemId = GameFacade::vDiner->minigameParam();
    GameFacade::vUI->showConnect3UI();
    prepareGame();
}

void Connect3MainController::prepareGame() {
    _c3Layer = &add<C3GameLayer>();
    _c3Layer->prepareGame(_targetItemId, _desiredCount);
    onSettled.addListener(_c3Layer.get(), &C3GameLayer::stopGame);
}

} // namespace lk
