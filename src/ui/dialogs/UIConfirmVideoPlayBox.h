#pragma once

#include "ui/dialogs/Question.h"

namespace lk {

enum class RewardMode { GEM = 0, COIN = 1 };

/// Offers a rewarded video, plays it and pays its reward. It then calls back once, with true if the
/// reward was paid. An owner that is gone by then is not called, but the reward is paid all the same.
class UIConfirmVideoPlayBox : public BoundPanel<UIConfirmVideoPlayBox, Question> {
public:
    static constexpr auto URL = "ui://yt01afw4qdgir6";

    using Callback = std::function<void(bool isRewarded)>;

    /// In `gemMessage`, which replaces the usual text, {0} stands for the gems paid and {1} for their icon.
    void init(const Object* owner, Callback onPlayFinish, RewardMode mode = RewardMode::GEM,
              std::string_view gemMessage = {});

    /// The gems that a watched video pays.
    static int calcRewardNum();

private:
    void play();

    Callback _onPlayFinishCb;
    RewardMode _rewardMode = RewardMode::GEM;
    int rewardNum = 0;
    gui::Child<gui::Button> _playBtn{this, "playBtn"};
};

} // namespace lk
