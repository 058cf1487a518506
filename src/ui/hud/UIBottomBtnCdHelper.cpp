/*
 * Ties a button's cooldown display to the cooldown model and the tutorial's locks. Every helper
 * hears each nCdChanged broadcast, but refreshes only for its own cooldown type.
 */
#include "ui/hud/UIBottomBtnCdHelper.h"

#include "foundation/GameFacade.h"
#include "model/CdModel.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "ui/hud/FeatureButtons.h"

namespace lk {

// The display helper keeps bare pointers into the button, so the button has to outlive this
// object.
UIBottomBtnCdHelper::UIBottomBtnCdHelper(CooldownButton& button, int unlockId, int cdType,
                                         std::function<void()> refreshBubbles)
    : _unlockId(unlockId), _cdType(cdType) {
    _cdRefreshHelper.timeTf = &button.cdTf();
    _cdRefreshHelper.cdController = &button.cdController();
    _cdRefreshHelper.onCdEnd = std::move(refreshBubbles);
    GameFacade::nCdChanged.addListener(this, &UIBottomBtnCdHelper::onCdChanged);
}

// While the feature is locked this shows controller page 0 and does not reach the bubble callback.
void UIBottomBtnCdHelper::refresh() {
    if (!GameFacade::mNewbeGuide->isUnlocked(_unlockId)) {
        _cdRefreshHelper.cdController->setSelectedIndex(0);
        return;
    }
    _cdRefreshHelper.setCdEndTime(GameFacade::mCd->getCdEndTime(_cdType));
    // A new wait takes away the red dot that the last one's end has left.
    if (_cdRefreshHelper.isInCd())
        _cdRefreshHelper.onCdEnd();
}

void UIBottomBtnCdHelper::onCdChanged(int cdType, int /*cdIndex*/) {
    if (cdType == _cdType)
        refresh();
}

} // namespace lk
