/*
 * Cooks in a cycle kept in _roleStatus: a tick in READY fetches an order, a timer ends COOKING,
 * and deliver() leads from NEEDDELIVER back to READY. holdCaiYao is the dish of the current round
 * and may become null while it lasts.
 */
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
    // takeStation() returns false without a stove, which keeps the later conditions from using a
    // null pointer.
    if (takeStation(stove) && stove->playerHoldCai() && !stove->xiaoerNoticed)
        takeOverPlayerDish(*stove);
}

// Needs a stove that holds a dish of the player's. One still cooking is finished at once, with no
// timer for the remaining time.
void VWChuShi::takeOverPlayerDish(VWStaticItem& stove) {
    VWCaiYao& dish = *stove.playerHoldCai();
    holdCaiYao = &dish;
    stove.clearPlayerOptions();
    if (dish.isCookFinished())
        _roleStatus = CSSTATUS_NEEDDELIVER;
    else
        onCookFinish();
}

void VWChuShi::stopDrive() {
    VWEmployee::stopDrive();
    // Without this the timer could still fire after the reset and call onCookFinish() on a chef
    // who has stopped work.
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
        // The status stays READY, so the next tick tries to fetch an order again.
        showEmoji(Defines::RES_EMOJI_NO_SHICAI);
        return;
    }
    VWCaiYao& dish =
        GameFacade::vDiner->addCaiYao(*order, {getPeopleName(), vo().chuyi, getPosInFrontOfMe(1), _direction});
    holdCaiYao = &dish;
    _roleStatus = CSSTATUS_COOKING;
    onCookFinishTimer = TXTimer::scheduleOnce(
        this, [this] { onCookFinish(); }, dish.cookSeconds());
}

void VWChuShi::onCookFinish() {
    setAct(TXPeopleAct::stop);
    VWCaiYao* dish = holdCaiYao.get();
    // The dish can vanish during cooking; the chef is then free for another order instead of
    // waiting for a pickup.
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
    return std::exchange(holdCaiYao, nullptr).get();
}

} // namespace lk
