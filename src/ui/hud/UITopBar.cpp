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

void UITopBar::listenForFlights() {
    using CoinFlyAnim::kMostCopies;
    using CoinFlyAnim::makeFly;
    using TXFGUIHelper::worldToRoot;

    GameFacade::nSceneCoinFly.addListener(
        this, [this](Vec2 world) { makeFly(*_coin, SfxService::SFX_COIN, worldToRoot(world), kMostCopies); });
    GameFacade::nSceneRenqiFly.addListener(
        this, [this](Vec2 world) { makeFly(*_star, SfxService::SFX_HAPPY, worldToRoot(world), 1); });
    GameFacade::nUIRenqiFly.addListener(this, [this](Vec2 global, int count) {
        makeFly(*_star, SfxService::SFX_HAPPY, engine().ui().globalToLocal(global), count);
    });
    GameFacade::nUIGemFly.addListener(this, [this](Vec2 global) {
        makeFly(*_gem, SfxService::SFX_GEM, engine().ui().globalToLocal(global), kMostCopies);
    });
    GameFacade::nUICoinFly.addListener(this, [this](Vec2 global) {
        makeFly(*_coin, SfxService::SFX_COIN, engine().ui().globalToLocal(global), kMostCopies);
    });
}

void UITopBar::refresh() {
    onTodayChanged();
    onClockChanged();
    onCashChanged();
    onStarChanged();
    onGemChanged();
    onCustomerCountChanged();
}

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

void UITopBar::onOwnItemNumChanged(const std::shared_ptr<OwnItemVO>& item, int /*change*/) {
    if (item->csvId == Defines::ITEMID_GEM)
        onGemChanged();
}

void UITopBar::onCustomerCountChanged() {
    const StatsVO today = GameFacade::mStats->hasTodayStats() ? GameFacade::mStats->todayStats() : StatsVO{};
    _descTf->setText(localizedFormat("今日顾客p0有效顾客p1", today.clientCount, today.deliveredClientCount));
}

void UITopBar::onClockChanged() {
    _clockTf->setText(GameFacade::mDay->getClockTime());
}

void UITopBar::onTodayChanged() {
    _dayTf->setText(GameFacade::mDay->getWeekdayShort());
}

void UITopBar::setWarningCoinShow(bool isShown) {
    if (isShown && !_coinCrisis) {
        _coinCrisis = &UICoinCrisis::CreateInstance();
        _coinCrisis->setName("coinCrisis");
        _coinCrisis->init();
        addChild(*_coinCrisis);
    } else if (!isShown && _coinCrisis) {
        _coinCrisis->dispose();
    }
}

} // namespace lk
