/*
 * Puts the price on the gem button and opens the offer when it is clicked. The callbacks are kept
 * as members because the player may decline and click again, and each click hands them to a new
 * offer.
 */
#include "minigames/frame/MinigameHelper.h"

#include "engine/gui/Button.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "minigames/frame/MinigameController.h"
#include "ui/widgets/GemOffer.h"

namespace lk {

void MinigameHelper::autoHandleGemBtn(gui::Button& gemBtn, Callback onUsedGem, Callback onAskingWait,
                                      Callback onCancelGem) {
    _passLevelPrice = GameFacade::mConfig->GetCoef("minigamePassGem").param1;
    _onUsedGem = std::move(onUsedGem);
    _onAskWait = std::move(onAskingWait);
    _onCancelGem = std::move(onCancelGem);
    gemBtn.setTitle(localizedFormat("minigame_花钻石0直接过关", _passLevelPrice));
    gemBtn.onClick(this, &MinigameHelper::onClickGemBtn);
}

void MinigameHelper::onClickGemBtn() {
    // Runs before the offer opens, so that a clock is already held while the player decides. An
    // empty function is skipped, as calling one would throw.
    if (_onAskWait)
        _onAskWait();
    // Owned by the play, so the offer closes if the result comes while it is open.
    MinigameController::ownWindow(offerForGems(this, {.price = _passLevelPrice,
                                                      .confirmKey = "minigame_花费0钻石直接过关吗",
                                                      .videoKey = "descPlayVFastPass",
                                                      .onPaid = _onUsedGem,
                                                      .onDeclined = _onCancelGem}));
}

} // namespace lk
