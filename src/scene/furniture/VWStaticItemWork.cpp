/*
 * Runs the player's own work: cooking at a stove and counting bills at a counter. A tap is sent on
 * by type, and both kinds of work go through beginPlayerWork, which shares one timer and one
 * progress bar per piece. At a stove, _playerHoldCai is empty, then cooking, then finished, until
 * deliver empties it again. At a counter, the head of the queue moves into jieZhangClient until
 * the bill is counted.
 */
#include "scene/furniture/VWStaticItem.h"

#include "foundation/Defines.h"
#include "foundation/PlayerProgressVO.h"
#include "model/DinerModel.h"
#include "model/GameRuleModel.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "scene/DinerSceneView.h"
#include "scene/Messages.h"
#include "scene/SceneUi.h"
#include "scene/furniture/VWCaiYao.h"
#include "scene/people/VWBaiXing.h"
#include "scene/people/VWChuShi.h"

namespace lk {
namespace {

/// From the tap on the counter until the guide speaks again.
constexpr double kFirstCheckoutSeconds = 3.5;

bool isGuidingFirstClient() {
    return GameFacade::mNewbeGuide->isShowingFirstClient();
}

void dismissGuideSquare() {
    if (isGuidingFirstClient())
        GameFacade::vDiner->ui().hideGuideSquare();
}

} // namespace

void VWStaticItem::onPlayerClickMe() {
    if (_type == Defines::STATICITEM_TYPE_COOKER)
        onStoveClicked();
    else if (_type == Defines::STATICITEM_TYPE_CHECKOUT)
        onCounterClicked();
}

void VWStaticItem::beginPlayerWork(float seconds, TXTimer::Callback onFinish) {
    const auto finish = [this, onFinish = std::move(onFinish)] {
        // The bar goes first, so that work begun by `onFinish` would keep its own.
        GameFacade::nPlayerProgressHide.dispatch(*this);
        onFinish();
    };
    _playerWorkTask = TXTimer::scheduleOnce(this, finish, seconds, _playerWorkTask);
    GameFacade::nPlayerProgressShow.dispatch({.max = seconds, .isAutoRun = true, .vObj = this});
}

void VWStaticItem::clearPlayerOptions() {
    // The timer is stopped before the dish is forgotten. Whoever still needs the queue must take
    // it with handOverJieZhangClientQueue before this call empties it.
    TXTimer::unschedule(_playerWorkTask);
    GameFacade::nPlayerProgressHide.dispatch(*this);
    jieZhangClientQueue.clear();
    _playerHoldCai = nullptr;
    xiaoerNoticed = false;
}

// The stove

void VWStaticItem::onStoveClicked() {
    // With a chef here, a tap takes over the chef's finished dish or does nothing. An empty stove
    // fails the cast and falls through to the player's own cooking.
    if (auto* chef = dynamic_cast<VWChuShi*>(sitPeople())) {
        if (VWCaiYao* dish = chef->needDeliver() ? chef->deliver() : nullptr)
            GameFacade::vDiner->playerDeliverStart(*dish);
    } else if (!_playerHoldCai) {
        playerCook();
    } else if (!_playerHoldCai->isCookFinished()) {
        toast("提示有菜正在做");
    } else if (needDeliver()) {
        GameFacade::vDiner->playerDeliverStart(*deliver());
        dismissGuideSquare();
    }
}

void VWStaticItem::playerCook() {
    auto order = GameFacade::mDiner->fetchACookItem();
    if (!order) {
        toast("提示没有要做的菜");
        return;
    }
    // Comes before the dish is made, so that a refusal leaves the stove free.
    if (!GameFacade::mDiner->startCookItem(*order))
        return;
    VWCaiYao& dish = GameFacade::vDiner->addCaiYao(*order, {"", Defines::PLAYER_CHUYI, _tilePos, _direction});
    _playerHoldCai = &dish;
    beginPlayerWork(dish.cookSeconds(), [this] { onPlayerCookFinish(); });
    dismissGuideSquare();
}

void VWStaticItem::onPlayerCookFinish() {
    // The dish is looked up again because it may have gone while the timer ran.
    if (VWCaiYao* dish = _playerHoldCai.get())
        dish->finishCook();
    if (isGuidingFirstClient())
        GameFacade::vDiner->guideTo(*this, "G点击灶台");
}

bool VWStaticItem::needDeliver() const {
    return !isLocked() && _playerHoldCai && _playerHoldCai->isCookFinished() && !xiaoerNoticed;
}

VWCaiYao* VWStaticItem::deliver() {
    // Otherwise the next dish from this stove would count as already being fetched, and
    // needDeliver would stay false.
    xiaoerNoticed = false;
    return std::exchange(_playerHoldCai, nullptr).get();
}

// The counter

void VWStaticItem::callPlayerJieZhang(VWBaiXing& client) {
    jieZhangClientQueue.emplace_back(&client);
}

std::deque<Ref<VWBaiXing>> VWStaticItem::handOverJieZhangClientQueue() {
    // With A being served and B and C waiting, the result is A, B, C. Clearing jieZhangClient also
    // means that a timer which still fires finds nobody to finish.
    if (jieZhangClient)
        jieZhangClientQueue.push_front(std::exchange(jieZhangClient, nullptr));
    return std::exchange(jieZhangClientQueue, {});
}

void VWStaticItem::onCounterClicked() {
    // The customer being served is no longer in the queue, so a tap gives the notice below only if
    // somebody else is waiting.
    if (isLocked() || !hasClientForPlayerToJieZhang())
        return;
    if (isPlayerJieZhangLock())
        toast("提示有顾客正在结账");
    else
        playerJieZhang();
}

void VWStaticItem::playerJieZhang() {
    // The queue must not be empty; onCounterClicked has checked that.
    jieZhangClient = jieZhangClientQueue.front();
    jieZhangClientQueue.pop_front();
    const int ticks = GameFacade::mRule->getJisuanTick(Defines::PLAYER_JISUAN);
    beginPlayerWork(static_cast<float>(ticks) * Defines::TICK_TIME, [this] { onPlayerJieZhangFinish(); });

    dismissGuideSquare();
    // This timer is separate from _playerWorkTask, so clearPlayerOptions does not stop it, and it
    // runs its 3.5 seconds however long the bill takes.
    if (isGuidingFirstClient())
        TXTimer::scheduleOnce(
            this, [] { GameFacade::mNewbeGuide->finishFirstClient(); }, kFirstCheckoutSeconds);
}

void VWStaticItem::onPlayerJieZhangFinish() {
    // The counter is released before the customer is told, so jiezhangFinish already finds it
    // unlocked.
    if (VWBaiXing* client = std::exchange(jieZhangClient, nullptr).get())
        client->jiezhangFinish();
}

} // namespace lk
