/*
 * Turns waiting into satisfaction, and satisfaction into emojis, chats and renqi. updateManyidu()
 * runs on the customer's ticks and recomputes the value from waitedTime and naixin, which the
 * serving methods raise. A drop leads to criticize() or loseTemper(), while praise() and
 * showPaidMood() answer a good dish and a good visit.
 */
#include "scene/people/VWBaiXing.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "model/DinerModel.h"
#include "model/GameRuleModel.h"
#include "scene/DinerSceneView.h"
#include "scene/Messages.h"
#include "scene/furniture/VWCaiYao.h"
#include "scene/people/TXSpriteFrameAnimator.h"

#include <algorithm>

namespace lk {

using enum TXCustomerStatus;

namespace {
/// From this satisfaction down, a customer says what could be better.
constexpr int kGrumblingSatisfaction = 3;
constexpr int kPraiseVariants = 3;
} // namespace

// With 10 ticks waited and a naixin of 25 this gives 0.6. The lower bound of 1 prevents a division
// by zero.
float VWBaiXing::getNaixinPercent() const {
    return 1 - static_cast<float>(waitedTime) / static_cast<float>(std::max(naixin, 1));
}

void VWBaiXing::updateManyidu() {
    // Relies on the enum order: up to the door there is no satisfaction to show.
    if (_customerStatus <= kCStatusWillEnter) {
        GameFacade::nBaiXingManYiDuHide.dispatch(*this);
        return;
    }
    // Time counts in these three statuses and adds up over the whole visit; ordering, eating and
    // standing at the counter cost nothing.
    if (_customerStatus == kCStatusWaitOrder || _customerStatus == kCStatusWaitFood ||
        _customerStatus == kCStatusWaitCheckout)
        ++waitedTime;
    // Integer division loses whole points: at a naixin of 25, 4 ticks cost 0, 5 ticks cost 1 and
    // 25 ticks cost all 5. If naixin then grows, the same waiting costs less: 10 ticks cost 2
    // points at 25, but 1 at 35.
    const int lost = kFullSatisfaction * waitedTime / std::max(naixin, 1);
    const int before = std::exchange(manYiDu, kFullSatisfaction - lost);
    GameFacade::nBaiXingManYiDuShow.dispatch(*this);

    if (manYiDu == 0)
        loseTemper();
    else if (manYiDu < before && manYiDu <= kGrumblingSatisfaction)
        criticize();
}

void VWBaiXing::loseTemper() {
    if (isFirstClient())
        hideChat();
    showEmoji(Defines::RES_EMOJI_ANGRY, true);
    // Someone walking to the counter gets angry but still goes on to pay, and the tutorial's
    // customer stays in any case.
    if (isFirstClient() || (_customerStatus != kCStatusWaitOrder && _customerStatus != kCStatusWaitFood))
        return;
    logLine("顾客0等待太久气跑了", _baixingName);
    GameFacade::vDiner->onBaixingRunAway();
    leave();
}

void VWBaiXing::showServedMood(int jiqiao) {
    switch (GameFacade::mRule->clientServedHappyLevel(jiqiao)) {
    case 1: showEmoji(Defines::RES_EMOJI_HAPPY1); break;
    case 3: showEmoji(Defines::RES_EMOJI_HAPPY3); break;
    default: showEmoji(Defines::RES_EMOJI_HAPPY2); break;
    }
}

void VWBaiXing::showPaidMood() {
    if (manYiDu == kFullSatisfaction) {
        giveRenqi();
        showEmoji(Defines::RES_EMOJI_HAPPY3);
    } else if (manYiDu != 0) {
        showEmoji(Defines::RES_EMOJI_HAPPY1);
    }
}

void VWBaiXing::praise() {
    // Called as eating starts, when the dish may already have been cleared away.
    if (!holdCaiYao || !holdCaiYao->isHighQuality())
        return;
    giveRenqi();
    const TXCsvCaiyao& dish = holdCaiYao->csvCaiYao();
    const std::string key = "talkPremiumFood" + std::to_string(engine().random().range(1, kPraiseVariants + 1));
    headChat(localizedFormat(key, sheets().itemDic[dish.shicai].name, dish.name));
}

void VWBaiXing::criticize() {
    // A high-quality dish in hand silences the complaint; having no dish yet does not.
    if (!holdCaiYao || !holdCaiYao->isHighQuality())
        headChat(localized(engine().random().value() > 0.5F ? "tipEquip" : "tipTrain"));
}

void VWBaiXing::giveRenqi() {
    const Vec2 from = head().worldPosition();
    // Nobody could keep up with the tokens in turbo mode.
    if (GameFacade::mDiner->isTurbo()) {
        GameFacade::vDiner->onBaixingAddRenqi();
        GameFacade::nSceneRenqiFly.dispatch(from);
    } else {
        GameFacade::nBaixingDropRenqi.dispatch(from);
    }
}

} // namespace lk
