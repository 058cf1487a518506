/*
 * Offers a video for coins or gems and pays once it has been earned. init() fixes the amount and
 * wraps the caller's callback. Cancelling reports false through Question; play() reports false
 * when no video is available, and otherwise reports whether the video was earned.
 */
#include "ui/dialogs/UIConfirmVideoPlayBox.h"

#include "engine/core/Engine.h"
#include "engine/services/RewardedAds.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/DinerModel.h"
#include "model/OwnItemsModel.h"
#include "ui/dialogs/UIAlertBox.h"

namespace lk {
namespace {

// Credits the amount first; the signal that follows carries only the point from which the reward
// flies.
void payReward(RewardMode mode, int amount, Vec2 flyFrom) {
    if (mode == RewardMode::COIN) {
        GameFacade::mDiner->addCashWithStats(amount);
        GameFacade::nUICoinFly.dispatch(flyFrom);
    } else {
        GameFacade::mOwnItems->addItem(Defines::ITEMID_GEM, 0, amount);
        GameFacade::nUIGemFly.dispatch(flyFrom);
    }
}

} // namespace

void UIConfirmVideoPlayBox::init(const Object* owner, Callback onPlayFinish, RewardMode mode,
                                 std::string_view gemMessage) {
    const bool paysCoins = mode == RewardMode::COIN;
    const ConfigModel& config = *GameFacade::mConfig;
    _rewardMode = mode;
    rewardNum = paysCoins ? config.GetCoef("coinCrisis").param2 : calcRewardNum();
    // The wrapper tests the owner when it is called, not now, and tolerates an empty callback such
    // as the one UICoinCrisis passes. The endings can therefore call it without checks of their
    // own.
    _onPlayFinishCb = [owner = Ref(owner), callback = std::move(onPlayFinish)](bool isRewarded) {
        if (owner && callback)
            callback(isRewarded);
    };

    const TextArgument reward[]{rewardNum,
                                OwnItemsModel::getIconUrl(paysCoins ? Defines::ITEMID_COIN : Defines::ITEMID_GEM)};
    _title->setText(localized("titleConfirmPlayV"));
    // A gemMessage counts for gems only; a coin offer keeps the usual text.
    _msgTf->setText(paysCoins || gemMessage.empty() ? localizedFormat("descPlayVp0xp1", reward)
                                                    : formatText(gemMessage, reward));
    _playBtn->onClick(this, &UIConfirmVideoPlayBox::play);
    ask(owner, [this] { _onPlayFinishCb(false); });
}

int UIConfirmVideoPlayBox::calcRewardNum() {
    return GameFacade::mConfig->GetCoef("rewardedAd").param1;
}

void UIConfirmVideoPlayBox::play() {
    // Measured while the button is still on show, because the reward flies only after the video.
    const Vec2 flyFrom = _playBtn->globalBounds().center();
    // Without this, close() would run the cancel callback and report false before the video had
    // even started.
    settle();
    close();
    if (!engine().ads().isVideoAvailable()) {
        UIAlertBox::create(localized("暂无广告填充"));
        _onPlayFinishCb(false);
        return;
    }

    GameFacade::nReqToggleBanner.dispatch(false);
    // The box is long gone when the video ends: the completion belongs to the inventory that it pays into.
    auto onFinished = [mode = _rewardMode, amount = rewardNum, flyFrom, callback = _onPlayFinishCb](bool isEarned) {
        if (isEarned)
            payReward(mode, amount, flyFrom);
        else
            UIAlertBox::create(localized("广告未看完拿不到奖励"));
        callback(isEarned);
    };
    engine().ads().showVideo(GameFacade::mOwnItems, std::move(onFinished));
}

} // namespace lk
