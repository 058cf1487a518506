/*
 * Counts the running development down and offers to finish it for gems. refreshAndSchedule() takes
 * up the current dish, and nDevProgress then rewrites the time and the price. The price on the
 * button is a snapshot, so the offer also carries currentPrice(), which works it out afresh.
 */
#include "ui/dishes/UICaiYaoDeveloping.h"

#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/utils/TXFormatUtils.h"
#include "model/CaiYaoModel.h"
#include "model/GameRuleModel.h"
#include "ui/dishes/DishDisplay.h"
#include "ui/widgets/GemOffer.h"

namespace lk {
namespace {

/// 0 for a dish that has been finished while the player made up their mind.
int currentPrice(const CaiYaoVO& dish) {
    const CaiYaoModel& dishes = *GameFacade::mCaiYao;
    const std::shared_ptr<CaiYaoVO> developing = dishes.getDevelopingCaiYao();
    // The ids are compared as well, because another dish may be in development by now, and its
    // remaining time must not price this offer.
    if (!developing || developing->csvId != dish.csvId)
        return 0;
    return GameFacade::mRule->cdTimeToGem(dishes.getDevelopingSecondsLeft());
}

} // namespace

void UICaiYaoDeveloping::onConstruct() {
    _cdIntro->setText(localized("距离研发完毕"));
    _speedupBtn->onClick(this, &UICaiYaoDeveloping::offerSpeedUp);
    GameFacade::nDevProgress.addListener(this, &UICaiYaoDeveloping::onRefreshDevProgress);
}

void UICaiYaoDeveloping::refreshAndSchedule() {
    _vo = GameFacade::mCaiYao->getDevelopingCaiYao();
    // The null _vo also makes onRefreshDevProgress() ignore further signals until a dish is taken
    // up again.
    if (!_vo)
        return;
    DishDisplay::showDish(*_iconGraph, *_vo, DishDisplay::kCloseUpScale, true);
    // Sets time and price at once, so that those of an earlier dish don't stay until the next
    // signal.
    onRefreshDevProgress();
}

void UICaiYaoDeveloping::onRefreshDevProgress() {
    if (!_vo)
        return;
    _timerTf->setText(TXFormatUtils::toDurationString(_vo->leftSecondsToFinish));
    _speedUpPrice = GameFacade::mRule->cdTimeToGem(_vo->leftSecondsToFinish);
    _speedupBtn->setTitle(localizedFormat("p0完成研发", _speedUpPrice));
}

void UICaiYaoDeveloping::offerSpeedUp() {
    // The dish is copied into the price check, which keeps it tied to this offer when _vo moves
    // on.
    offerForGems(this, {.price = _speedUpPrice,
                        .confirmKey = "花费p0钻石完成研发确认",
                        .videoKey = "花费012钻石完成研发确认",
                        .priceNow = [dish = _vo] { return currentPrice(*dish); },
                        .onPaid = [] { GameFacade::mCaiYao->finishDeveloping(); }});
}

} // namespace lk
