#pragma once

#include "minigames/frame/TimedMinigameHud.h"
#include "minigames/killmole/UIMoleSlot.h"

namespace lk {

/// The eight holes.
class UImoles : public gui::Bound<UImoles> {
public:
    static constexpr auto URL = "ui://dz5sue8ay6rqa";
    static constexpr int kCount = 8;

    const gui::Children<UIMoleSlot, kCount>& holes() const { return _moleSlots; }

private:
    gui::Children<UIMoleSlot, kCount> _moleSlots{this, "moleSlot"};
};

/// The whack-a-mole's top bar: the time left and the moles hit.
class UIKMTop : public gui::Bound<UIKMTop> {
public:
    static constexpr auto URL = "ui://dz5sue8ay6rq5";

    void init(int desiredCount);
    void showHits(int hitCount);
    gui::Text& timeTf() const { return *_timeTf; }

private:
    gui::Child<gui::ProgressBar> _progressBar{this, "progressBar"};
    gui::Child<gui::Text> _descTf{this, "descTf"};
    gui::Child<gui::Text> _titleTf{this, "titleTf"};
    gui::Child<gui::Text> _numTf{this, "numTf"};
    gui::Child<gui::Text> _timeTf{this, "timeTf"};
};

/// The whack-a-mole's pass and quit buttons.
class UIKMBottom : public gui::Bound<UIKMBottom, MinigameBottomBar> {
public:
    static constexpr auto URL = "ui://dz5sue8ay6rqe";
};

/// The whack-a-mole itself: hit the row's number of moles before its time runs out.
class UIKillMoleMain : public gui::Bound<UIKillMoleMain, TimedMinigameHud> {
public:
    static constexpr auto URL = "ui://dz5sue8ay6rq2";

    void init();

private:
    void gameStart();
    void onMoleHit();
    void gameStop() override;
    void openResultPanel(bool isWinner, int secondsUsed) override;

    int _hitCount = 0;
    gui::Child<UImoles> _moleSlot{this, "moleSlot"};
    gui::Child<UIKMTop> _top{this, "top"};
};

} // namespace lk
