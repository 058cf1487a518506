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
    _deliverTime = GameFacade::mRule->xiaoerDeliverTick(vo().minjie);
    _orderingTime = GameFacade::mRule->xiaoerOrderingTick(vo().minjie);
}

void VWXiaoEr::dailySpawn() {
    standBy(GameFacade::mDiner->nextXiaoErReadyPos());
}

void VWXiaoEr::tick() {
    switch (_roleStatus) {
    case kXStatusReady: GameFacade::vDiner->waiters().xiaoErReady(*this); break;
    case XSTATUS_ORDERING:
        if (--_ticksLeft <= 0)
            noteOrder();
        break;
    case XSTATUS_STARTDELIVER:
        if (--_ticksLeft <= 0)
            pickUpDish();
        break;
    case XSTATUS_ENDDELIVER:
        if (--_ticksLeft <= 0)
            finishDelivery();
        break;
    default: break;
    }
}

void VWXiaoEr::onArrive() {
    switch (_roleStatus) {
    case XSTATUS_GOTOORDER: arriveOrder(); break;
    case XSTATUS_GOTODELIVER: arriveDeliver(); break;
    case XSTATUS_DELIVERING: arriveDelivering(); break;
    default: break;
    }
}

void VWXiaoEr::beginWork(TXXiaoErStatus status, TXDirection direction, int ticks) {
    _roleStatus = status;
    _ticksLeft = ticks;
    setDirAct(direction, PeopleAct::cooking);
}

void VWXiaoEr::becomeReady() {
    _roleStatus = kXStatusReady;
    _targetClient = nullptr;
    _targetChushi = nullptr;
    _targetChuFang = nullptr;
    setAct(PeopleAct::stop);
    setMoveAct(PeopleAct::moving);
}

// Taking an order

void VWXiaoEr::beginServeOrderClient(VWBaiXing& client) {
    if (!moveTo(client.getServPos(), WaiterDispatch::kTableReach))
        return;
    _roleStatus = XSTATUS_GOTOORDER;
    _targetClient = &client;
    client.xiaoerNoticed = true;
    logLine("p0发现p1需要点餐正在前往", getPeopleName(), client.getPeopleName());
}

void VWXiaoEr::arriveOrder() {
    VWBaiXing* client = _targetClient.get();
    if (!client || client->roleStatus() != TXCustomerStatus::kCStatusWaitOrder) {
        becomeReady();
        return;
    }
    logLine("p0给p1点餐", getPeopleName(), client->getPeopleName());
    _order = {client->ordering(vo().minjie), client};
    beginWork(XSTATUS_ORDERING, calcDirectionFaceTo(client->getServPos()), _orderingTime);
}

void VWXiaoEr::noteOrder() {
    logLine("p0记下顾客p1点的菜p2", getPeopleName(), _order.cookFor.name(),
            sheets().caiyaoDic[_order.caiyao->csvId].name);
    GameFacade::mDiner->addToCookQueue(std::exchange(_order, {}));
    if (_targetClient)
        _targetClient->xiaoerNoticed = false;
    becomeReady();
}

// Carrying a dish

void VWXiaoEr::beginServeChushi(VWChuShi& chef) {
    if (!moveTo(chef.getServPos()))
        return;
    _roleStatus = XSTATUS_GOTODELIVER;
    _targetChushi = &chef;
    chef.xiaoerNoticed = true;
}

void VWXiaoEr::beginServeChuFang(VWStaticItem& stove) {
    if (!moveTo(stove.getPosBehindMe(1)))
        return;
    _roleStatus = XSTATUS_GOTODELIVER;
    _targetChuFang = &stove;
    stove.xiaoerNoticed = true;
}

void VWXiaoEr::arriveDeliver() {
    if (VWChuShi* chef = _targetChushi.get())
        beginWork(XSTATUS_STARTDELIVER, chef->getInverseDirection(), _deliverTime);
    else if (VWStaticItem* stove = _targetChuFang.get())
        beginWork(XSTATUS_STARTDELIVER, stove->getDirection(), _deliverTime);
    else
        becomeReady();
}

void VWXiaoEr::pickUpDish() {
    VWChuShi* chef = _targetChushi.get();
    VWStaticItem* stove = _targetChuFang.get();
    _holdCaiYao = chef ? chef->deliver() : stove ? stove->deliver() : nullptr;
    if (!_holdCaiYao) {
        becomeReady();
        return;
    }
    const VWBaiXing* client = _holdCaiYao->waitingClient();
    setMoveAct(PeopleAct::delivering);
    if (!client || !moveTo(client->getServPos(), WaiterDispatch::kTableReach)) {
        dropDish();
        return;
    }
    _roleStatus = XSTATUS_DELIVERING;
    _holdCaiYao->startDeliverBy(*this);
}

void VWXiaoEr::arriveDelivering() {
    if (!_holdCaiYao) {
        becomeReady();
        return;
    }
    VWBaiXing* client = _holdCaiYao->waitingClient();
    if (!client) {
        dropDish();
        return;
    }
    VWCaiYao& dish = *std::exchange(_holdCaiYao, nullptr);
    beginWork(XSTATUS_ENDDELIVER, calcDirectionFaceTo(client->getServPos()), _deliverTime);
    client->shangcai(dish, vo().minjie + dish.cookerChuYi(), _deliverTime);
    logLine(dish.isHighQuality() ? "p0上菜给p1优质" : "p0上菜给p1", getPeopleName(), client->getPeopleName());
    dish.putOnTable(*client, static_cast<float>(_deliverTime) * Defines::TICK_TIME);
}

void VWXiaoEr::finishDelivery() {
    becomeReady();
    logLine("p0上菜完毕", getPeopleName());
    GameFacade::vDiner->onDelivered();
}

void VWXiaoEr::dropDish() {
    GameFacade::vDiner->removeCaiYao(*_holdCaiYao);
    logLine("p0端菜发现顾客消失", getPeopleName());
    becomeReady();
    showEmoji(Defines::RES_EMOJI_ANGRY);
}

} // namespace lk
