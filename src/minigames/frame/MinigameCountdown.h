#pragma once

#include "engine/core/Signal.h"
#include "foundation/time/TXTimer.h"

#include <string>

namespace lk {

/// A mini-game's time limit: it counts real seconds down and beeps ever more urgently towards the end.
class MinigameCountdown : public Object {
public:
    /// Minutes and seconds, two digits each.
    static std::string format(int seconds);

    /// The first tick comes a second later.
    void start(int seconds);
    void stop();
    int secondsUsed() const { return _timeSeconds - _leftSeconds; }

    /// Ticks that come while this is set are skipped.
    bool paused = false;

    /// The time left, formatted; the last is "00:00".
    Signal<const std::string&> onTick;
    Signal<> onTimeUp;

private:
    void timeTick();

    int _timeSeconds = 0;
    int _leftSeconds = 0;
    TaskId _scheduleItvLeftSeconds = 0;
};

} // namespace lk
