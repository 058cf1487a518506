/*
 * Keeps the top bar in step with the models. Each figure has a method that reads the current value
 * afresh, run by notifications and by refresh alike. A second group of signals only plays flying
 * icons and changes no counter itself. init must run before refresh, because it creates the
 * rollers and reads the cash threshold.
 */
#include "ui/hud/UITopBar.h"

#include "engine/core/Engine.h"
#include "engine/gui/Root.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/services/SfxService.h"
#include "model/DayModel.h"
#include "model/DinerModel.h"
#include "model/OwnItemsModel.h"
#include "model/StatsModel.h"
#include "ui/TXFGUIHelper.h"
#include "ui/dialogs/UICoinCrisis.h"
#include "ui/widgets/CoinFlyAnim.h"

namespace lk {

void UITopBar::init() {
    _coinRoller.emplace(*_coinTf);
    _starRoller.emplace(*_starTf);
    _gemRoller.emplace(*_gemTf);
    _warningCoin = GameFacade::mConfig->GetCoef("coinCrisis").param1;

    GameFacade::nGamedataCashChanged.addListener(this, &UITopBar::onCashChanged);
    GameFacade::nGamedataRenqiChanged.addListener(this, &UITopBar::onStarChanged);
    GameFacade::nOnItemNumChanged.addListener(this, &UITopBar::onOwnItemNumChanged);
    GameFacade::nTodayStatsChanged.addListener(this, &UITopBar::onCustomerCountChanged);
    GameFacade::nGamedataClockChanged.addListener(this, &UITopBar::onClockChanged);
    GameFacade::nGamedataTodayChanged.addListener(this, &UITopBar::onTodayChanged);
    listenForFlights();
}

// Scene signals carry world positions and UI signals carry global ones, so their handlers convert
// them differently, both into the root's space where the icons start.
void UITopBar::listenForFlights() {
    GameFacade::nSceneCoinFly.addListener(this, &UITopBar::onFlyCoin);
    GameFacade::nSceneRenqiFly.addListener(this, &UITopBar::onFlyR);
    GameFacade::nUIRenqiFly.addListener(this, &UITopBar::onFlyRenqiFromUI);
    GameFacade::nUIGemFly.addListener(this, &UITopBar::onFlyGemFromUI);
    GameFacade::nUICoinFly.addListener(this, &UITopBar::onFlyCoinFromUI);
}

void UITopBar::onFlyCoin(Vec2 worldPos) {
    CoinFlyAnim::makeFly(*_coin, SfxService::SFX_COIN, TXFGUIHelper::worldToRoot(worldPos), CoinFlyAnim::kMostCopies);
}

void UITopBar::onFlyR(Vec2 worldPos) {
    CoinFlyAnim::makeFly(*_star, SfxService::SFX_HAPPY, TXFGUIHelper::worldToRoot(worldPos), 1);
}

void UITopBar::onFlyRenqiFromUI(Vec2 globalPos, int count) {
    CoinFlyAnim::makeFly(*_star, SfxService::SFX_HAPPY, engine().ui().globalToLocal(globalPos), count);
}

void UITopBar::onFlyGemFromUI(Vec2 globalPos) {
    CoinFlyAnim::makeFly(*_gem, SfxService::SFX_GEM, engine().ui().globalToLocal(globalPos), CoinFlyAnim::kMostCopies);
}

void UITopBar::onFlyCoinFromUI(Vec2 globalPos) {
    CoinFlyAnim::makeFly(*_coin, SfxService::SFX_COIN, engine().ui().globalToLocal(globalPos),
                         CoinFlyAnim::kMostCopies);
}

void UITopBar::refresh() {
    onTodayChanged();
    onClockChanged();
    onCashChanged();
    onStarChanged();
    onGemChanged();
    onCustomerCountChanged();
}

// The threshold itself counts as low: with a _warningCoin of 100, cash of 100 shows the warning
// and 101 takes it down.
void UITopBar::onCashChanged() {
    const int cash = GameFacade::mDiner->getCash();
    _coinRoller->tweenValue(cash);
    setWarningCoinShow(cash <= _warningCoin);
}

void UITopBar::onStarChanged() {
    _starRoller->tweenValue(GameFacade::mDiner->getRenQi());
}

void UITopBar::onGemChanged() {
    _gemRoller->tweenValue(GameFacade::mOwnItems->getItemNum(Defines::ITEMID_GEM));
}

// Gems are counted as an inventory item, so their changes arrive among those of all other items
// and have to be picked out by id.
void UITopBar::onOwnItemNumChanged(const std::shared_ptr<OwnItemVO>& item, int /*change*/) {
    if (item->csvId == Defines::ITEMID_GEM)
        onGemChanged();
}

void UITopBar::onCustomerCountChanged() {
    // Without a record for today a default StatsVO stands in, so todayStats is not asked for one
    // that does not exist.
    const StatsVO today = GameFacade::mStats->hasTodayStats() ? GameFacade::mStats->todayStats() : StatsVO{};
    _descTf->setText(localizedFormat("今日顾客p0有效顾客p1", today.clientCount, today.deliveredClientCount));
}

void UITopBar::onClockChanged() {
    _clockTf->setText(GameFacade::mDay->getClockTime());
}

void UITopBar::onTodayChanged() {
    _dayTf->setText(GameFacade::mDay->getWeekdayShort());
}

// Every cash change comes through here, so the early return keeps a repeated low balance from
// stacking a second warning on the first.
void UITopBar::setWarningCoinShow(bool isShown) {
    if (isShown == isWarningCoinShow())
        return;
    if (isShown) {
        _coinCrisis = &UICoinCrisis::CreateInstance();
        _coinCrisis->setName("coinCrisis");
        _coinCrisis->init();
        addChild(*_coinCrisis);
    } else {
        _coinCrisis->dispose();
    }
}

} // namespace lk
