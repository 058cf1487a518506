/*
 * Fills a panel with the figures of an offline report and offers its income once more for gems.
 * init() fixes the price and the bonus. The doubling button then either completes the purchase or,
 * for want of gems, leads to a rewarded video, after which the purchase is tried again.
 */
#include "ui/reports/UIOfflineReportPanel.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/DinerModel.h"
#include "model/OwnItemsModel.h"
#include "model/PredictModel.h"
#include "ui/dialogs/UIConfirmVideoPlayBox.h"

namespace lk {
namespace {

constexpr Color kAllWell{1, 1, 1};
constexpr Color kTrouble{1, 0, 0};

} // namespace

void UIOfflineReportPanel::init(const PredictReport& report) {
    _gemPrice = sheets().coefDic["offlineBoostGem"].param1;
    // The tap comes after init() has returned, so the income is copied instead of being read from
    // the report later.
    _bonusCoins = report.numIncomingCoins;

    openModal(Dismiss::OnBackgroundTap);
    _title->setText(localized("离线期间营业简报"));
    showFigures(report);
    _okBtn->setTitle(localized("ok"));
    _okBtn->onClick(this, &UIOfflineReportPanel::close);
    _doubleBtn->setTitle(std::to_string(_gemPrice) + " " + localized("收入翻倍"));
    _doubleBtn->onClick(this, &UIOfflineReportPanel::onClickDoubleUseGem);
}

void UIOfflineReportPanel::showFigures(const PredictReport& report) {
    _tf->setText(localized("简报如下"));
    _daysTf->setText(localizedFormat("过去了p0天", report.passedGameDays));
    _happyTf->setText(localizedFormat("产生快乐p0", report.numHappy));
    _coinTf->setText(localizedFormat("收入p0", report.numIncomingCoins));
    _salaryTf->setText(localizedFormat("工资支出p0", report.numSalary));
    _descTf->setText(localizedFormat("有效顾客p0", report.numSuccOrders));
    _issueTf->setText(report.hasAbort ? report.abortReason : localized("没有紧急情况"));
    _issueTf->setColor(report.hasAbort ? kTrouble : kAllWell);
}

void UIOfflineReportPanel::onClickDoubleUseGem() {
    OwnItemsModel& items = *GameFacade::mOwnItems;
    // At a price of 10, a player with 9 gems is offered the video, and one with 10 goes on to buy.
    if (items.getItemNum(Defines::ITEMID_GEM) < _gemPrice) {
        offerVideo();
    } else if (_gemPrice > 0 && _bonusCoins > 0 && items.useItem(Defines::ITEMID_GEM, 0, _gemPrice)) {
        // Reached only once useItem() has succeeded, so a failed payment brings no coins. With no
        // income to double, no gems are asked for and the panel stays open.
        GameFacade::mDiner->addCashWithStats(_bonusCoins);
        GameFacade::nUICoinFly.dispatch(_doubleBtn->localToGlobal());
        close();
    }
}

void UIOfflineReportPanel::offerVideo() {
    const auto onVideoEnd = [this](bool isRewarded) {
        // The panel may have been closed during the video. If it is still open, the whole check
        // runs again, so a player who is still short of gems gets another offer.
        if (isRewarded && isOpen())
            onClickDoubleUseGem();
    };
    UIConfirmVideoPlayBox::create(this, onVideoEnd, RewardMode::GEM,
                                  localizedFormat("descPlayVBonusCoin012", "{0}", "{1}", _gemPrice));
}

} // namespace lk
