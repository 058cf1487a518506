/*
 * Runs the waiter's two kinds of errand as a state machine: tick() moves on the states spent
 * standing, onArrive() those spent walking. An order goes from the customer's table into the cook
 * queue once it is written down; a dish goes from a cook or stove to the customer it was cooked
 * for. The people and things involved are looked up again at each stage, since they may be gone by
 * then. A broken errand ends in becomeReady(), after which the waiter reports for work again.
 */
#include "scene/people/VWXiaoEr.h"

#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "model/CaiYaoVO.h"
#include "model/DinerModel.h"
#include "model/GameRuleModel.h"
#include "scene/DinerSceneView.h"
#include "scene/Messages.h"
#include "scene/WaiterDispatch.h"
#include "scene/furniture/VWCaiYao.h"
#include "scene/furniture/VWStaticItem.h"
#include "scene/people/VWBaiXing.h"
#include "scene/people/VWChuShi.h"

namespace lk {

using enum TXXiaoErStatus;

void VWXiaoEr::validateAttr() {
    // One time serves both for picking a dish up and for putting it down.
    _deliverTime = GameFacade::mRule->xiaoerDeliverTick(vo().minjie);
    _orderingTime = GameFacade::mRule->xiaoerOrderingTick(vo().minjie);
}

void VWXiaoEr::dailySpawn() {
    standBy(GameFacade::mDiner->nextXiaoErReadyPos());
}

void VWXiaoEr::tick() {
    switch (_roleStatus) {
    case kXStatusReady: tickOfReady(); break;
    case XSTATUS_ORDERING: tickOfOrdering(); break;
    case XSTATUS_STARTDELIVER: tickOfStartDeliver(); break;
    case XSTATUS_ENDDELIVER: tickOfEndDeliver(); break;
    default: break; // walking
    }
}

void VWXiaoEr::tickOfReady() {
    // An errand that finds no way leaves the status at ready, so the waiter reports again on the
    // next tick.
    GameFacade::vDiner->waiters().xiaoErReady(*this);
}

void VWXiaoEr::tickOfOrdering() {
    // The count rises before it is compared: with an _orderingTime of 3 the order is noted on the
    // third tick, and with 0 or 1 on the first.
    if (++_delaidTime >= _orderingTime)
        noteOrder();
}

void VWXiaoEr::tickOfStartDeliver() {
    if (++_delaidTime >= _deliverTime)
        pickUpDish();
}

void VWXiaoEr::tickOfEndDeliver() {
    if (++_delaidTime >= _deliverTime)
        finishDelivery();
}

void VWXiaoEr::onArrive() {
    switch (_roleStatus) {
    case XSTATUS_GOTOORDER: arriveOrder(); break;
    case XSTATUS_GOTODELIVER: arriveDeliver(); break;
    case XSTATUS_DELIVERING: arriveDelivering(); break;
    default: break;
    }
}

void VWXiaoEr::beginWork(TXXiaoErStatus status, TXDirection direction) {
    _roleStatus = status;
    // Picking up and putting down share this counter and the same limit, so a count left over from
    // the first would end the second on its first tick.
    _delaidTime = 0;
    setDirAct(direction, TXPeopleAct::cooking);
}

void VWXiaoEr::becomeReady() {
    _roleStatus = kXStatusReady;
    targetClient = nullptr;
    targetChushi = nullptr;
    targetChuFang = nullptr;
    setAct(TXPeopleAct::stop);
    // Undoes the carrying act that pickUpDish() set for the walk.
    setMoveAct(TXPeopleAct::moving);
}

// Taking an order

void VWXiaoEr::beginServeOrderClient(VWBaiXing& client) {
    // Nothing is marked until a way is found, so a failed errand leaves both waiter and customer
    // as they were. Setting the status after moveTo() is in time even for a waiter already there,
    // as onArrive() comes in a later frame.
    if (!moveTo(client.getServPos(), WaiterDispatch::kTableReach))
        return;
    _roleStatus = XSTATUS_GOTOORDER;
    targetClient = &client;
    client.xiaoerNoticed = true;
    logLine("p0发现p1需要点餐正在前往", getPeopleName(), client.getPeopleName());
}

void VWXiaoEr::arriveOrder() {
    VWBaiXing* client = targetClient.get();
    // The customer may have left or stopped waiting during the walk.
    if (!client || client->roleStatus() != TXCustomerStatus::kCStatusWaitOrder) {
        becomeReady();
        return;
    }
    logLine("p0给p1点餐", getPeopleName(), client->getPeopleName());
    _order = {client->ordering(vo().minjie), client};
    beginWork(XSTATUS_ORDERING, calcDirectionFaceTo(client->getServPos()));
}

void VWXiaoEr::noteOrder() {
    logLine("p0记下顾客p1点的菜p2", getPeopleName(), _order.cookFor.name(),
            sheets().caiyaoDic[_order.caiyao->csvId].name);
    // Queued even if the customer is gone by now; only the mark below needs them. The exchange
    // leaves an empty order behind for the next errand.
    GameFacade::mDiner->addToCookQueue(std::exchange(_order, {}));
    if (targetClient)
        targetClient->xiaoerNoticed = false;
    becomeReady();
}

// Carrying a dish

void VWXiaoEr::beginServeChushi(VWChuShi& chef) {
    if (!moveTo(chef.getServPos()))
        return;
    _roleStatus = XSTATUS_GOTODELIVER;
    targetChushi = &chef;
    chef.xiaoerNoticed = true;
}

void VWXiaoEr::beginServeChuFang(VWStaticItem& stove) {
    // The waiter stands on the tile behind the stove, so in arriveDeliver() it faces the stove by
    // taking the stove's own direction.
    if (!moveTo(stove.getPosBehindMe(1)))
        return;
    _roleStatus = XSTATUS_GOTODELIVER;
    targetChuFang = &stove;
    stove.xiaoerNoticed = true;
}

void VWXiaoEr::arriveDeliver() {
    if (VWChuShi* chef = targetChushi.get())
        beginWork(XSTATUS_STARTDELIVER, chef->getInverseDirection());
    else if (VWStaticItem* stove = targetChuFang.get())
        beginWork(XSTATUS_STARTDELIVER, stove->getDirection());
    else
        becomeReady();
}

void VWXiaoEr::pickUpDish() {
    VWChuShi* chef = targetChushi.get();
    VWStaticItem* stove = targetChuFang.get();
    // Null when the source has vanished during the work or has no dish to give.
    holdCaiYao = chef ? chef->deliver() : stove ? stove->deliver() : nullptr;
    if (!holdCaiYao) {
        becomeReady();
        return;
    }
    const VWBaiXing* client = holdCaiYao->waitingClient();
    // Must come before moveTo(), so that the walk to the table already shows the carrying act.
    setMoveAct(TXPeopleAct::delivering);
    if (!client || !moveTo(client->getServPos(), WaiterDispatch::kTableReach)) {
        dropDish();
        return;
    }
    _roleStatus = XSTATUS_DELIVERING;
    holdCaiYao->startDeliverBy(*this);
}

void VWXiaoEr::arriveDelivering() {
    if (!holdCaiYao) {
        becomeReady();
        return;
    }
    VWBaiXing* client = holdCaiYao->waitingClient();
    if (!client) {
        dropDish();
        return;
    }
    // Lets go of the dish first: from here on it belongs to the table, and the waiter's remaining
    // ticks no longer depend on it.
    VWCaiYao& dish = *std::exchange(holdCaiYao, nullptr);
    beginWork(XSTATUS_ENDDELIVER, calcDirectionFaceTo(client->getServPos()));
    // The waiter's minjie and the dish's cookerChuYi are added up, so 30 and 40 reach the customer
    // as 70.
    client->shangcai(dish, vo().minjie + dish.cookerChuYi(), _deliverTime);
    logLine(dish.isHighQuality() ? "p0上菜给p1优质" : "p0上菜给p1", getPeopleName(), client->getPeopleName());
    // Ticks become seconds here, so that the dish is given the same span as the waiter's work: at
    // two ticks a second, 4 ticks make 2 seconds.
    dish.putOnTable(*client, static_cast<float>(_deliverTime) * Defines::TICK_TIME);
}

void VWXiaoEr::finishDelivery() {
    becomeReady();
    logLine("p0上菜完毕", getPeopleName());
    GameFacade::vDiner->onDelivered();
}

// Needs a dish in hand, which both callers have checked.
void VWXiaoEr::dropDish() {
    GameFacade::vDiner->removeCaiYao(*holdCaiYao);
    logLine("p0端菜发现顾客消失", getPeopleName());
    becomeReady();
    showEmoji(Defines::RES_EMOJI_ANGRY);
}

} // namespace lk
