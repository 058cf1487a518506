/*
 * Shows a cooldown from a stored end time. Each update works out the seconds left afresh, redraws
 * the widgets and books the next update a second later, until the wait is found over and onCdEnd
 * runs. The same seconds set the price on the gem button, and a click passes that price on to
 * offerForGems. An owner that wants the button calls autoHandleGemBtn before setCdEndTime, so that
 * the first drawing already fills it in.
 */
#include "ui/widgets/CdRefreshHelper.h"

#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/time/RealTimeUtils.h"
#include "foundation/utils/TXFormatUtils.h"
#include "model/GameRuleModel.h"

namespace lk {
namespace {

constexpr double kRefreshSeconds = 1;

} // namespace

void CdRefreshHelper::autoHandleGemBtn(gui::Button& gemBtn, std::function<void()> onConfirmClearCd,
                                       std::string gemBtnTitle, std::string confirmBoxTitle,
                                       std::string confirmBoxWithAdTitle) {
    _gemBtn = &gemBtn;
    _gemBtnTitle = std::move(gemBtnTitle);
    _skipOffer.confirmKey = std::move(confirmBoxTitle);
    _skipOffer.videoKey = std::move(confirmBoxWithAdTitle);
    _skipOffer.onPaid = std::move(onConfirmClearCd);
    gemBtn.onClick(_owner, [this] { onClickGemBtn(); });
}

void CdRefreshHelper::setCdEndTime(std::int64_t endTime) {
    _cdEndTime = endTime;
    update();
}

void CdRefreshHelper::update() {
    const std::int64_t secondsLeft = RealTimeUtils::calcSecondsTillCdEndTime(_cdEndTime);
    _isInCd = secondsLeft > 0;
    show(secondsLeft);

    // The pending run is dropped first, so an update called from outside leaves one chain of ticks
    // and not two. onCdEnd stands last because it may set a new end time, which enters this method
    // again.
    TXTimer::unschedule(_scheduleItv);
    if (_isInCd)
        _scheduleItv = TXTimer::scheduleOnce(
            _owner, [this] { update(); }, kRefreshSeconds);
    else if (onCdEnd)
        onCdEnd();
}

void CdRefreshHelper::show(std::int64_t secondsLeft) {
    if (cdController)
        cdController->setSelectedIndex(_isInCd ? 1 : 0);
    if (timeTf)
        timeTf->setText(_isInCd ? TXFormatUtils::toCountdownString(secondsLeft) : "");
    if (btn)
        btn->setEnabled(!_isInCd);
    if (_gemBtn && _isInCd) {
        _skipOffer.price = GameFacade::mRule->cdTimeToGem(secondsLeft);
        _gemBtn->setTitle(localizedFormat(_gemBtnTitle, _skipOffer.price));
        _gemBtn->setEnabled(true);
    }
}

void CdRefreshHelper::onClickGemBtn() {
    // The player may take so long to answer that this wait ends, or even that the next one begins.
    _skipOffer.priceNow = [this, offeredEndTime = _cdEndTime] {
        // An offer made with 60 seconds left and answered with 20 left is priced for 20. If the
        // owner has set another end time meanwhile, the result is 0 and nothing is sold.
        const std::int64_t secondsLeft = RealTimeUtils::calcSecondsTillCdEndTime(offeredEndTime);
        return _cdEndTime == offeredEndTime && secondsLeft > 0 ? GameFacade::mRule->cdTimeToGem(secondsLeft) : 0;
    };
    offerForGems(_owner, _skipOffer);
}

} // namespace lk
