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
    holdCaiYao = nullptr;
    _roleStatus = CSSTATUS_READY;
    xiaoerNoticed = false;
}

void VWChuShi::dailySpawn() {
    VWStaticItem* stove = GameFacade::vDiner->getAvailableChufang();
    if (takeStation(stove) && stove->playerHoldCai() && !stove->xiaoerNoticed)
        takeOverPlayerDish(*stove);
}

void VWChuShi::takeOverPlayerDish(VWStaticItem& stove) {
    holdCaiYao = stove.playerHoldCai();
    stove.clearPlayerOptions();
    if (holdCaiYao->isCookFinished())
        _roleStatus = CSSTATUS_NEEDDELIVER;
    else
        onCookFinish();
}

void VWChuShi::stopDrive() {
    VWEmployee::stopDrive();
    TXTimer::unschedule(onCookFinishTimer);
    validateAttr();
}

void VWChuShi::tick() {
    setAct(_roleStatus == CSSTATUS_COOKING ? TXPeopleAct::cooking : TXPeopleAct::stop);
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
    holdCaiYao =
        &GameFacade::vDiner->addCaiYao(*order, {getPeopleName(), vo().chuyi, getPosInFrontOfMe(1), _direction});
    _roleStatus = CSSTATUS_COOKING;
    onCookFinishTimer = TXTimer::scheduleOnce(
        this, [this] { onCookFinish(); }, holdCaiYao->cookSeconds());
}

void VWChuShi::onCookFinish() {
    _roleStatus = CSSTATUS_NEEDDELIVER;
    setAct(TXPeopleAct::stop);
    holdCaiYao->finishCook();
    logLine(holdCaiYao->isHighQuality() ? "p0下单的菜p1做好了优质" : "p0下单的菜p1做好了", holdCaiYao->clientName(),
            holdCaiYao->csvCaiYao().name);
}

VWCaiYao& VWChuShi::deliver() {
    _roleStatus = CSSTATUS_READY;
    xiaoerNoticed = false;
    return *std::exchange(holdCaiYao, nullptr);
}

} // namespace lk
