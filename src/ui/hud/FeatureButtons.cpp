/*
 * Keeps the countdown on the dish development button up to date. nRefreshDev selects the cooldown
 * page and rewrites the time, while nDevProgress rewrites only the time.
 */
#include "ui/hud/FeatureButtons.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/utils/TXFormatUtils.h"
#include "model/CaiYaoModel.h"
#include "model/tutorial/NewbeGuideModel.h"

namespace lk {

void UIButton1Yf::init() {
    GameFacade::nRefreshDev.addListener(this, &UIButton1Yf::refresh);
    GameFacade::nDevProgress.addListener(this, &UIButton1Yf::onRefreshDevProgress);
}

void UIButton1Yf::refresh() {
    const bool isWaiting =
        GameFacade::mNewbeGuide->isUnlocked(Defines::UNLOCK_YANFA) && GameFacade::mCaiYao->isCaiYaoDeveloping();
    _devCd->setSelectedIndex(isWaiting ? 1 : 0);
    onRefreshDevProgress();
}

void UIButton1Yf::onRefreshDevProgress() {
    // With no dish in development the old text stays, which does not matter on page 0.
    if (const auto dish = GameFacade::mCaiYao->getDevelopingCaiYao())
        cdTf().setText(TXFormatUtils::toCountdownString(dish->leftSecondsToFinish));
}

} // namespace lk
