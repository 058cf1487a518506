/*
 * Counts a time limit down once a second, sending out the formatted time and, at zero, the end of
 * the time.
 */
#include "minigames/frame/MinigameCountdown.h"

#include "foundation/services/SfxService.h"
#include "foundation/utils/TXFormatUtils.h"

#include <algorithm>

namespace lk {
namespace {
constexpr int kWarningSeconds = 15;
constexpr int kUrgentSeconds = 6;
constexpr int kSecondsPerHour = 3600;
} // namespace

std::string MinigameCountdown::format(int seconds) {
    // Negative input shows as zero and whole hours are dropped: 3725 seconds become 125, shown as
    // 02:05.
    return TXFormatUtils::toCountdownString(std::max(seconds, 0) % kSecondsPerHour);
}

void MinigameCountdown::start(int seconds) {
    _timeSeconds = _leftSeconds = seconds;
    _scheduleItvLeftSeconds = TXTimer::schedule(
        this, [this] { timeTick(); }, 1, _scheduleItvLeftSeconds);
}

void MinigameCountdown::stop() {
    TXTimer::unschedule(_scheduleItvLeftSeconds);
}

void MinigameCountdown::timeTick() {
    if (paused)
        return;
    onTick.dispatch(format(--_leftSeconds));
    // Stopped before the signal, while the count stays at zero, so that secondsUsed() gives the
    // full limit to whoever listens.
    if (_leftSeconds <= 0) {
        stop();
        onTimeUp.dispatch();
    } else if (_leftSeconds <= kWarningSeconds) {
        // The plain beep sounds from 15 to 7 seconds left, the urgent one from 6 to 1.
        SfxService::playSfx(_leftSeconds <= kUrgentSeconds ? SfxService::SFX_TIMER2 : SfxService::SFX_TIMER);
    }
}

} // namespace lk
