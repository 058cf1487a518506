#pragma once

#include "minigames/fanfanle/UIFFCardLi.h"
#include "minigames/frame/TimedMinigameHud.h"

namespace lk {

/// The twenty cards on the table.
class UIFFSlots : public gui::Bound<UIFFSlots> {
public:
    static constexpr auto URL = "ui://0vy9sgpzcw39b";
    static constexpr int kCount = 20;

    const gui::Children<UIFFCardLi, kCount>& cards() const { return _lis; }

private:
    gui::Children<UIFFCardLi, kCount> _lis{this, "li"};
};

/// The card game's top bar: the time left and the pairs found.
class UIFFTop : public gui::Bound<UIFFTop> {
public:
    static constexpr auto URL = "ui://0vy9sgpzj31q2";

    void init(int pairCount);
    void showPairs(int matchedCount);
    void showTimeWithAnim(int seconds);
    gui::Text& timeTf() const { return *_timeTf; }

private:
    gui::Child<gui::ProgressBar> _progressBar{this, "progressBar"};
    gui::Child<gui::Text> _descTf{this, "descTf"};
    gui::Child<gui::Text> _titleTf{this, "titleTf"};
    gui::Child<gui::Text> _timeTf{this, "timeTf"};
};

/// The card game's pass and quit buttons.
class UIFFBottom : public gui::Bound<UIFFBottom, MinigameBottomBar> {
public:
    static constexpr auto URL = "ui://0vy9sgpzj31q3";
};

/// The card pairs itself: a few seconds to look at the cards, then the row's time to find every pair.
class UIFanFanLeMain : public gui::Bound<UIFanFanLeMain, TimedMinigameHud> {
public:
    static constexpr auto URL = "ui://0vy9sgpzj31q0";
    /// The number of pairs.
    static constexpr int MAX_CARDS = UIFFSlots::kCount / 2;

    void init();

private:
    static constexpr int kPreviewSeconds = 5;

    void prepareGame();
    void gameStart();
    void onReadyTick();
    void gameFormalStart();
    void tryFlipCard(UIFFCardLi& card);
    void onPairFound();
    void gameStop() override;
    void openResultPanel(bool isWinner, int secondsUsed) override;

    int _readyTick = kPreviewSeconds;
    TaskId _scheduleItvReadySeconds = 0;
    int _matchedCount = 0;
    /// The face-up card that waits for its partner.
    Ref<UIFFCardLi> _tryingCard1;
    gui::Child<UIFFSlots> _slots{this, "slots"};
    gui::Child<UIFFTop> _top{this, "top"};
};

} // namespace lk
