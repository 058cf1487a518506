/*
 * Shows the item's icon and moves it to the gem's place on screen every frame.
 */
#include "minigames/connect3/UIC3ItemOnGem.h"

#include "minigames/connect3/C3Gem.h"
#include "minigames/connect3/Connect3MainController.h"
#include "ui/TXFGUIHelper.h"

namespace lk {

void UIC3ItemOnGem::init(C3Gem& gem) {
    _gem = &gem;
    _icon->setUrl(Connect3MainController::current()->targetIconUrl());
    setLayer(UiLayer::kHud);
    TXFGUIHelper::showInRoot(*this);
    everyFrameLate([this] { follow(); });
}

void UIC3ItemOnGem::follow() {
    // Once the reference is empty, the marker simply stays where it was last put.
    if (_gem)
        setPosition(TXFGUIHelper::worldToFgui(*this, _gem->worldPosition()));
}

} // namespace lk
