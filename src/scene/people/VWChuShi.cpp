#include "scene/people/VWChuShi.h"

#include "foundation/Defines.h"
#include "foundation/config/SheetRows.h"
#include "model/DinerModel.h"
#include "scene/DinerSceneView.h"
#include "scene/Messages.h"
#include "scene/furniture/VWCaiYao.h"
#include "scene/furniture/VWStaticItem.h"

namespace lk {

using enum TXChuShiStatus;

void VWChuShi::validateAttr() {
    _holdCaiYao = nullptr;
    _roleStatus = CSSTATUS_READY;
    xiaoerNoticed = false;
}

void VWChuShi::dailySpawn() {
    VWStaticItem* stove = GameFacade::vDiner->getAvailableChufang();
    if (takeStation(stove) && stove->playerHoldCai() && !stove->xiaoerNoticed)
        takeOverPlayerDish(*stove);
}

void VWChuShi::takeOverPlayerDish(VWStaticItem& stove) {
    VWCaiYao& dish = *stove.playerHoldCai();
    _holdCaiYao = &dish;
    stove.clearPlayerOptions();
    if (dish.isCookFinished())
        _roleStatus = CSSTATUS_NEEDDELIVER;
    else
        onCookFinish();
}

void VWChuShi::stopDrive() {
    VWEmployee::stopDrive();
    TXTimer::unschedule(_onCookFinishTimer);
    validateAttr();
}

void VWChuShi::tick() {
    setAct(_roleStatus == CSSTATUS_COOKING ? PeopleAct::cooking : PeopleAct::stop);
    if (_roleStatus == CSSTATUS_READY)
        cookNextOrder();
}

void VWChuShi::cookNextOrder() {
    auto order = GameFacade::mDiner->fetchACookItem();
    if (!order)
        return;
    if (!GameFacade::mDiner->startCookItem(*order)) {
        showEmoji(Defines::RES_EMOJI_NO_SHICAI);
        return;
    }
    VWCaiYao& dish =
        GameFacade::vDiner->addCaiYao(*order, {getPeopleName(), vo().chuyi, getPosInFrontOfMe(1), _direction});
    _holdCaiYao = &dish;
    _roleStatus = CSSTATUS_COOKING;
    _onCookFinishTimer = TXTimer::scheduleOnce(
        this, [this] { onCookFinish(); }, dish.cookSeconds());
}

void VWChuShi::onCookFinish() {
    setAct(PeopleAct::stop);
    VWCaiYao* dish = _holdCaiYao.get();
    if (!dish) {
        _roleStatus = CSSTATUS_READY;
        return;
    }
    _roleStatus = CSSTATUS_NEEDDELIVER;
    dish->finishCook();
    logLine(dish->isHighQuality() ? "p0下单的菜p1做好了优质" : "p0下单的菜p1做好了", dish->clientName(),
            dish->csvCaiYao().name);
}

VWCaiYao* VWChuShi::deliver() {
    _roleStatus = CSSTATUS_READY;
    xiaoerNoticed = false;
    return std::exchange(_holdCaiYao, nullptr).get();
}

} // namespace lk
