/*
 * Runs a visit as a state machine on _customerStatus. tick() counts the time spent in a status,
 * onArrive() reacts to the end of a walk and onPointerClick() to a tap, and each may hand over to
 * the next status. A method that starts a walk relies on the status to tell onArrive() what the
 * walk was for. Every way out ends in leave(), whose walk to the exit finishes with the removal of
 * the visitor. The seat is held from takeSeat() until freeSeat().
 */
#include "scene/people/VWBaiXing.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/services/SfxService.h"
#include "foundation/time/TXTrace.h"
#include "model/CaiYaoModel.h"
#include "model/DayModel.h"
#include "model/DinerModel.h"
#include "model/GameRuleModel.h"
#include "model/MapModel.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "scene/DinerSceneView.h"
#include "scene/Messages.h"
#include "scene/SceneUi.h"
#include "scene/camera/CamController.h"
#include "scene/furniture/VWCaiYao.h"
#include "scene/furniture/VWStaticItem.h"
#include "scene/people/PeopleNameService.h"
#include "scene/people/TXSpriteFrameAnimator.h"
#include "scene/people/VWZhangGui.h"

namespace lk {

using enum TXCustomerStatus;

namespace {

// Tap targets, before the scaling of people. The one at the door leaves room for a counter behind it.
constexpr Rect kTargetAtDoor{-0.3F, 0.05F, 0.6F, 1.1F};
constexpr Rect kTargetAtTable{-0.42F, 0.05F, 0.84F, 1.2F};

// One draw serves both lookups, so that head and body belong together.
VWBaiXing::Looks randomLooks() {
    const bool isMale = engine().random().value() > 0.5F;
    return {GameFacade::mConfig->randomHeadResId(isMale), GameFacade::mConfig->randomBodyResId(isMale)};
}

} // namespace

VWBaiXing& VWBaiXing::create(bool isGuoke) {
    const auto [spawn, exit] = GameFacade::mMap->getEnterAndExit();
    return defaultWorldObjContainer->add<VWBaiXing>(isGuoke ? Kind::Guoke : Kind::Client, randomLooks(), spawn, exit);
}

// Spawn, door and exit are the same tile, so walkToDoor() has no way to go and moveTo() reports
// the arrival from its timer.
VWBaiXing& VWBaiXing::createFirstClient() {
    const Vec2i door = GameFacade::mMap->getOutDoorPos();
    return defaultWorldObjContainer->add<VWBaiXing>(Kind::FirstClient, randomLooks(), door, door);
}

VWBaiXing::VWBaiXing(Kind kind, Looks looks, Vec2i spawn, Vec2i exit)
    : VWPeople(looks.head, looks.body, TXDirection::BL, spawn), _kind(kind), _baixingName(PeopleNameService::create()),
      _exitPos(exit) {
    startDrive();
}

void VWBaiXing::onDestroy() {
    VWPeople::onDestroy();
    GameFacade::nBaiXingManYiDuHide.dispatch(*this);
}

std::string VWBaiXing::ToString() const {
    return (isGuoke() ? "[GuoKe:" : "[Client:") + _baixingName + "]";
}

// Compares by the order of the enum, both ends included. A new status must therefore be declared
// at its place in the visit, or the ranges asked for here go wrong.
bool VWBaiXing::isBetween(TXCustomerStatus first, TXCustomerStatus last) const {
    return _customerStatus >= first && _customerStatus <= last;
}

// Covers waiting to order, ordering and waiting for food: seated, but not yet served.
bool VWBaiXing::isInterruptSitting() const {
    return isBetween(kCStatusWaitOrder, kCStatusWaitFood);
}

// Covers standing at the door, where no seat is held yet, as well as the walk to the seat.
bool VWBaiXing::isInterruptEntering() const {
    return isBetween(kCStatusWillEnter, kCStatusMoveToSeat);
}

bool VWBaiXing::isClientAndWaitOrder() const {
    return _customerStatus == kCStatusWaitOrder && !xiaoerNoticed;
}

// What moves the visit on: time, arrivals and the player's taps.

void VWBaiXing::tick() {
    if (isGuoke())
        guokeTick();
    else
        customerTick();
}

/// A passer-by only walks: its arrivals do the rest.
void VWBaiXing::guokeTick() {
    if (_customerStatus == kCStatusReady)
        walkToDoor();
}

void VWBaiXing::customerTick() {
    switch (_customerStatus) {
    case kCStatusReady: walkToDoor(); break;
    case kCStatusWillEnter:
        // The hesitation is counted just while zayiCountToday() is above 0. Otherwise the counter
        // stands still and a tap is what brings the customer in.
        if (GameFacade::mDiner->zayiCountToday() > 0 && ++didFadaiTime >= fadaiTime)
            cStatusGoEnter();
        break;
    // Ordering lasts until the next tick, and the waiting for food starts from there.
    case kCStatusOrdering: _customerStatus = kCStatusWaitFood; break;
    case kCStatusWaitFood:
        // Tested for equality, so that the reminder comes once and not on each later tick.
        if (++watedFoodTime == Defines::BAIXING_NAIXIN_CUIDAN_TICK)
            headChat(localized("顾客催单"));
        break;
    case kCStatusReceiveFood:
        // With a delay of 3, eating starts on the third tick after serving; a delay of 0 or 1
        // starts it on the first.
        if (++didDelay >= shangcaiDelay)
            startEating();
        break;
    case kCStatusEating:
        if (++didDelay >= Defines::BAIXING_EATING_TICK)
            finishEating();
        break;
    default: break;
    }
    // Asked after the switch, because cStatusGoEnter() or finishEating() may just have sent the
    // customer away. From then on the satisfaction stays as it was.
    if (!isLeaving())
        updateManyidu();
}

void VWBaiXing::onArrive() {
    switch (_customerStatus) {
    case kCStatusMoveToResturant: isGuoke() ? leave() : waitAtDoor(); break;
    case kCStatusMoveToSeat: askToOrder(); break;
    // WaitCheckout is the walk to the counter; the paying itself begins on arrival.
    case kCStatusWaitCheckout: queueToPay(); break;
    case kCStatusLeaving: GameFacade::vDiner->removeBaixing(*this); break;
    default: break;
    }
}

void VWBaiXing::onPointerClick(const PointerEvent&) {
    // A customer whose order a waiter is already coming to take ignores the tap, so the order is
    // not taken twice.
    if (isClientAndWaitOrder()) {
        clickResponse();
        orderFromPlayer();
    } else if (isClientAndWillEnter()) {
        clickResponse();
        cStatusGoEnter();
    }
}

// Coming in

void VWBaiXing::walkToDoor() {
    _customerStatus = kCStatusMoveToResturant;
    moveTo(GameFacade::mMap->getOutDoorPos());
}

void VWBaiXing::waitAtDoor() {
    _customerStatus = kCStatusWillEnter;
    fadaiTime = engine().random().range(0, 2);
    setDirAct(TXDirection::TR, TXPeopleAct::stop);
    collider = Collider::around(kTargetAtDoor);
    setInteractive(true);
    if (!isFirstClient())
        return;
    headChat(localized("G第一个顾客犹豫"), true);
    GameFacade::mNewbeGuide->firstClientWillEnter();
    GameFacade::vDiner->guideTo(*this, "点击我");
}

void VWBaiXing::cStatusGoEnter() {
    if (isFirstClient()) {
        hideChat();
        GameFacade::vDiner->ui().hideGuideSquare();
    }
    // Taps end here, before the seat is looked for, since the door is behind the customer whether
    // it finds one or not.
    setInteractive(false);

    VWStaticItem* seat = GameFacade::vDiner->getAvailableSeat();
    if (!seat) {
        logLine("顾客0没有座位只好离开", _baixingName);
        toast("顾客0没有座位只好离开", _baixingName);
        leave();
        showEmoji(Defines::RES_EMOJI_NO_SEAT, true);
        return;
    }
    // The seat is claimed before the walk, and this also sets the status by which onArrive() knows
    // to ask for the order.
    takeSeat(*seat);
    moveTo(seat->tilePos());
    logLine("顾客0找到座位", _baixingName);
    GameFacade::vDiner->onBaixingEnter();
    showEmoji(Defines::RES_EMOJI_HUNGRY);
}

void VWBaiXing::respawnInSeat(VWStaticItem& seat) {
    takeSeat(seat);
    // Must come before sitDown(): it sets the act to stop, which would undo the sitting pose, and
    // sitDown() works out the facing from the tile. Going to sitDown() directly also leaves out
    // the chat of askToOrder().
    setTilePos(seat.tilePos());
    sitDown();
}

void VWBaiXing::respawnEnteringSeat(VWStaticItem& seat, Vec2i tile) {
    takeSeat(seat);
    // Placing the customer stops any walk, so the walk to the seat has to start afterwards.
    setTilePos(tile);
    moveTo(seat.tilePos());
}

// Links both sides, the customer to the seat and the seat to its occupant; freeSeat() undoes both.
void VWBaiXing::takeSeat(VWStaticItem& seat) {
    mySeat = &seat;
    seat.hereICome(*this);
    _customerStatus = kCStatusMoveToSeat;
}

// At the table

void VWBaiXing::sitDown() {
    _customerStatus = kCStatusWaitOrder;
    const auto desk = mySeat->vo()->pairItem.lock();
    // A seat whose desk is gone leaves the customer facing as before.
    setDirAct(desk ? calcDirectionFaceTo(desk->tile()) : _direction, TXPeopleAct::sitting);
    collider = Collider::around(kTargetAtTable);
    setInteractive(true);
}

void VWBaiXing::askToOrder() {
    sitDown();
    headChat(localized("顾客要点餐"));
    if (isFirstClient())
        GameFacade::vDiner->guideTo(*this, "G点击顾客");
}

void VWBaiXing::orderFromPlayer() {
    // ordering() runs while the argument is built, so the customer has left WaitOrder by the time
    // the order is queued. The player counts as having the fixed skill PLAYER_MINJIE.
    GameFacade::mDiner->addToCookQueue({ordering(Defines::PLAYER_MINJIE), this});
    if (!GameFacade::mNewbeGuide->isShowingFirstClient())
        return;
    if (const VWStaticItem* stove = GameFacade::vDiner->getAvailableChufang()) {
        GameFacade::vDiner->guideTo(*stove, "G点击灶台");
        GameFacade::vDiner->camController().focusAtTile(stove->tilePos(), true);
    }
}

std::shared_ptr<CaiYaoVO> VWBaiXing::ordering(int jiqiao) {
    auto dish = GameFacade::mCaiYao->getRandomCaiYao();
    _customerStatus = kCStatusOrdering;
    // Good service lengthens the patience instead of clearing the time already waited, so the
    // satisfaction can rise again on the next update.
    naixin += GameFacade::mRule->clientOrderingNaixinPlus(jiqiao);
    // The bill is fixed from the dish now and is not worked out again at the counter.
    _xiaofei = sheets().caiyaoDic[dish->csvId].price;
    if (isFirstClient())
        hideChat();
    showServedMood(jiqiao);
    setInteractive(false);
    return dish;
}

void VWBaiXing::shangcai(VWCaiYao& dish, int minjie, int delay) {
    _customerStatus = kCStatusReceiveFood;
    holdCaiYao = &dish;
    // customerTick() counts this delay in didDelay before it calls startEating().
    shangcaiDelay = delay;
    naixin += GameFacade::mRule->clientReceiveFoodNaixinPlus(minjie);
    showServedMood(minjie);
    hideChat();
}

void VWBaiXing::startEating() {
    _customerStatus = kCStatusEating;
    // The counter has just measured the serving delay and is used again for the eating time, so it
    // must start from 0.
    didDelay = 0;
    setAct(TXPeopleAct::eating);
    praise();
}

void VWBaiXing::finishEating() {
    // A closing clears the tables, and the tutorial's customer outlives it.
    if (holdCaiYao)
        GameFacade::vDiner->removeCaiYao(*holdCaiYao);
    logLine("顾客0结账去", _baixingName);
    // The seat is given up before the walk to the counter, so paying customers don't keep a table
    // occupied.
    freeSeat();
    // moveTo() does not call onArrive() before it returns, so setting the status after the walk
    // has begun is still in time. If neither cashier nor counter can be reached, the customer
    // leaves without the bill being booked.
    if (walkToCheckout()) {
        _customerStatus = kCStatusWaitCheckout;
        return;
    }
    toast("顾客0无法结账直接离开", _baixingName);
    leave();
    GameFacade::mDay->saveDayTime();
}

// mySeat is cleared before the seat is told, so a second call does nothing. leave() relies on
// this, as the seat may already have been freed by finishEating().
void VWBaiXing::freeSeat() {
    if (mySeat)
        std::exchange(mySeat, nullptr)->peopleLeave();
}

// Paying and leaving

bool VWBaiXing::walkToCheckout() {
    // A cashier settles the choice: if no path leads to it, the result is false and no counter is
    // tried instead.
    zhangGui = GameFacade::vDiner->getZhangGui();
    if (zhangGui)
        return moveTo(zhangGui->getZhangGuiServPos());
    guiTai = GameFacade::vDiner->getAvailableGuiTai();
    return guiTai && moveTo(guiTai->getPosBehindMe(1));
}

void VWBaiXing::queueToPay() {
    _customerStatus = kCStatusCheckout;
    // The cashier takes over here and the method ends, so the chat asking to pay appears just for
    // those who walked to a counter.
    if (zhangGui) {
        setDirAct(zhangGui->getInverseDirection(), TXPeopleAct::pay);
        zhangGui->callZhangGuiServe(*this);
        return;
    }
    setDirAct(guiTai->getDirection(), TXPeopleAct::pay);
    // A cashier may have been hired during the walk.
    if (auto* cashier = dynamic_cast<VWZhangGui*>(guiTai->sitPeople()))
        cashier->callZhangGuiServe(*this);
    else
        guiTai->callPlayerJieZhang(*this);
    headChat(localized("顾客要结账"));
    if (isFirstClient())
        GameFacade::vDiner->playerNeedJieZhang(*guiTai);
}

// The bill is booked and the departure started before the satisfaction is passed on. leave() does
// not touch manYiDu, so both the notice and showPaidMood() see the final value. The day is saved
// last, after all of this.
void VWBaiXing::jiezhangFinish() {
    SfxService::playSfx(SfxService::SFX_COIN);
    GameFacade::nSceneCoinFly.dispatch(head().worldPosition());
    GameFacade::vDiner->onBaixingJieZhang(_xiaofei);
    leave();
    logLine("顾客0吃饱喝足结了帐收入1元", _baixingName, _xiaofei);
    GameFacade::nBaixingLeave.dispatch(manYiDu);
    if (isFirstClient())
        hideChat();
    showPaidMood();
    GameFacade::mDay->saveDayTime();
}

void VWBaiXing::endDay() {
    // Begins at ReceiveFood, so those still waiting for food pay nothing, and stops before
    // Leaving, so nobody who has paid pays again.
    if (isBetween(kCStatusReceiveFood, kCStatusCheckout))
        jiezhangFinish();
}

// May be called from any stage, with or without a seat. The cashier and counter are forgotten,
// taps are switched off, and the arrival at _exitPos under the status Leaving is what removes the
// visitor.
void VWBaiXing::leave() {
    TXTrace::trace("VWBaiXing/leave " + ToString());
    _customerStatus = kCStatusLeaving;
    zhangGui = nullptr;
    guiTai = nullptr;
    freeSeat();
    setInteractive(false);
    moveTo(_exitPos);
}

} // namespace lk
