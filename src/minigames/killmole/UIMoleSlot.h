#pragma once

#include "engine/gui/Widgets.h"
#include "foundation/time/TXTimer.h"

namespace lk {

/// The window above a hole through which its mole is seen.
class UIMole : public gui::Bound<UIMole> {
public:
    static constexpr auto URL = "ui://dz5sue8ay6rq3";

    gui::Loader& moleIcon() const { return *_moleIcon; }

private:
    gui::Child<gui::Loader> _moleIcon{this, "moleIcon"};
};

/// The mallet coming down.
class UIHammerAni : public gui::Bound<UIHammerAni> {
public:
    static constexpr auto URL = "ui://dz5sue8ay6rq9";
};

/// The sticking plaster on a mole that was hit.
class UITapeAni : public gui::Bound<UITapeAni> {
public:
    static constexpr auto URL = "ui://dz5sue8ay6rqc";
};

/// One hole, whose mole comes and goes on timers of its own. The first hit makes the mole quick and
/// eager; each further one makes it a little slower to come back and to leave.
class UIMoleSlot : public gui::Bound<UIMoleSlot, gui::Button> {
public:
    static constexpr auto URL = "ui://dz5sue8ay6rq4";

    static constexpr float MOLE_OUT_TIME_SLOW = 8;
    static constexpr float MOLE_OUT_TIME_FAST = 3;
    static constexpr float MOLE_OUT_DURATION_SLOW = 1.5F;
    static constexpr float MOLE_OUT_DURATION_FAST = 0.4F;
    /// The hits that take a mole from fast back to slow.
    static constexpr int difficultSteps = 5;
    static constexpr float MOLE_OUT_Y = 7;
    static constexpr float MOLE_HIDE_Y = 111;

    void init();
    void beginWithDelay(float delay);
    /// Hides the mole for good.
    void stop();

    bool canBeHit() const { return _canBeHit; }

private:
    void begin();
    void tryMoleOut();
    void moleOut();
    void moleHide();
    void onMoleClick();
    void moleHit();
    void playHitAnim();
    void resetReady(bool scheduleNext);
    void scheduleMoleOut();
    gui::Loader& icon() const { return _mole->moleIcon(); }

    /// Seconds that the mole waits below, and that it stays up.
    float _moleOutTime = MOLE_OUT_TIME_SLOW;
    float _moleOutDuration = MOLE_OUT_DURATION_SLOW;
    int meHitTimes = 0;
    bool _canBeHit = false;
    bool isReadyToOut = true;
    TaskId _tryOutItv = 0;
    TaskId _beginDelayTimeout = 0;
    TaskId _hideTimeout = 0;
    TaskId _resetWhenHitTimeout = 0;
    gui::Child<UIMole> _mole{this, "mole"};
};

} // namespace lk
