#pragma once

#include "engine/gui/Widgets.h"
#include "foundation/time/TXTimer.h"
#include "ui/widgets/GemOffer.h"

namespace lk {

/// Counts a cooldown down on screen, once a second, and can offer to skip it for gems. It is a member
/// of its owner, with which it ends: `CdRefreshHelper _cdRefreshHelper{this};`. The owner fills in
/// whichever of the public fields it has a use for and then sets the end time.
class CdRefreshHelper {
public:
    explicit CdRefreshHelper(const Object* owner) : _owner(owner) {}
    CdRefreshHelper(const CdRefreshHelper&) = delete;
    CdRefreshHelper& operator=(const CdRefreshHelper&) = delete;

    /// The three texts are keys: the button's title with {0} for the price, and those of a GemOffer.
    /// `onConfirmClearCd` runs once the gems are paid; it ends the cooldown and sets the new end time.
    void autoHandleGemBtn(gui::Button& gemBtn, std::function<void()> onConfirmClearCd, std::string gemBtnTitle,
                          std::string confirmBoxTitle, std::string confirmBoxWithAdTitle);

    /// Unix seconds.
    void setCdEndTime(std::int64_t endTime);
    void update();
    [[nodiscard]] bool isInCd() const { return _isInCd; }

    /// On page 1 while the cooldown runs, otherwise on page 0.
    Ref<gui::Controller> cdController;
    Ref<gui::Text> timeTf;
    /// Disabled while the cooldown runs.
    Ref<gui::Button> btn;
    /// Runs whenever the cooldown is found over, after the display has been reset; it may start the next.
    std::function<void()> onCdEnd;

private:
    void show(std::int64_t secondsLeft);
    void onClickGemBtn();

    const Object* _owner;
    std::int64_t _cdEndTime = 0;
    TaskId _scheduleItv = 0;
    bool _isInCd = false;
    Ref<gui::Button> _gemBtn;
    std::string _gemBtnTitle;
    GemOffer _skipOffer;
};

} // namespace lk
