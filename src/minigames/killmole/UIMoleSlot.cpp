/*
 * Moves one mole through a cycle of timers and tweens in which each step starts the next as it
 * ends: wait, rise, stay, leave, reset. A hit breaks in while the mole is out, shows the hit
 * animation and rejoins the cycle at the reset. _canBeHit guards the tap and isReadyToOut the
 * outing, and stop() cancels whatever step is pending.
 */
#include "minigames/killmole/UIMoleSlot.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "foundation/services/SfxService.h"
#include "minigames/killmole/KillMoleNotifyConst.h"

namespace lk {
namespace {

constexpr std::array moleIconUrls{"ui://killmolepack/mole_02", "ui://killmolepack/mole"};
constexpr Vec2 kTapePlace{70, 32};
constexpr Vec2 kHammerPlace{85, -25};
constexpr float kRiseSeconds = 0.2F;
constexpr float kLeaveSeconds = 0.1F;
constexpr double kDazedSeconds = 0.5;

} // namespace

void UIMoleSlot::init() {
    onClick(this, &UIMoleSlot::onMoleClick);
    resetReady(false);
    icon().setUrl(engine().random().pick(moleIconUrls));
}

void UIMoleSlot::beginWithDelay(float delay) {
    _beginDelayTimeout = TXTimer::scheduleOnce(
        this, [this] { begin(); }, delay, _beginDelayTimeout);
}

void UIMoleSlot::stop() {
    for (const TaskId task : {_tryOutItv, _beginDelayTimeout, _hideTimeout, _resetWhenHitTimeout})
        TXTimer::unschedule(task);
    // Each of these would set a timer again as it ended.
    killTweens(&icon());
    resetReady(false);
}

void UIMoleSlot::begin() {
    tryMoleOut();
    scheduleMoleOut();
}

void UIMoleSlot::tryMoleOut() {
    if (isReadyToOut)
        moleOut();
}

void UIMoleSlot::moleOut() {
    _canBeHit = true;
    isReadyToOut = false;
    SfxService::playSfx(SfxService::SFX_MOLE_SHOWUP);
    tween(&icon()).moveYTo(MOLE_OUT_Y, kRiseSeconds, Ease::BounceOut).then([this] {
        _hideTimeout = TXTimer::scheduleOnce(
            this, [this] { moleHide(); }, _moleOutDuration, _hideTimeout);
    });
}

void UIMoleSlot::moleHide() {
    tween(&icon()).moveYTo(MOLE_HIDE_Y, kLeaveSeconds, Ease::BackIn).then([this] { resetReady(true); });
}

void UIMoleSlot::onMoleClick() {
    if (_canBeHit)
        moleHit();
}

void UIMoleSlot::moleHit() {
    // The rise would otherwise set the hide timer as it ended, and the leave would reset the mole
    // while it is still dazed.
    killTweens(&icon());
    _canBeHit = false;
    TXTimer::unschedule(_hideTimeout);
    // The reset timer is set in here, before HIT_MOLE goes out, so a listener that calls stop() in
    // answer cancels it too.
    playHitAnim();

    // The first hit gives 1/5, so 4 seconds below and 0.62 up; the fifth gives 1, back to 8 and
    // 1.5. std::lerp does not clamp, so a sixth goes on to 9 and 1.72.
    const float slowness = static_cast<float>(++meHitTimes) / difficultSteps;
    _moleOutTime = std::lerp(MOLE_OUT_TIME_FAST, MOLE_OUT_TIME_SLOW, slowness);
    _moleOutDuration = std::lerp(MOLE_OUT_DURATION_FAST, MOLE_OUT_DURATION_SLOW, slowness);
    KillMoleNotifyConst::HIT_MOLE.dispatch();
    SfxService::playSfx(SfxService::SFX_HIT);
}

void UIMoleSlot::playHitAnim() {
    auto& tape = UITapeAni::CreateInstance();
    auto& hammer = UIHammerAni::CreateInstance();
    tape.setPosition(kTapePlace);
    hammer.setPosition(kHammerPlace);
    addChild(tape);
    addChild(hammer);
    // The slot owns the two; they may already have gone with it.
    const auto fadeAway = [this, tapeRef = Ref(&tape), hammerRef = Ref(&hammer)] {
        if (tapeRef)
            tapeRef->dispose();
        if (hammerRef)
            hammerRef->dispose();
        tween(&icon()).fadeTo(0, kLeaveSeconds).then([this] { resetReady(true); });
    };
    _resetWhenHitTimeout = TXTimer::scheduleOnce(this, fadeAway, kDazedSeconds, _resetWhenHitTimeout);
}

// The fade after a hit leaves the icon raised and invisible, so both height and alpha are put
// back. init and stop pass false, since no outing should follow from them.
void UIMoleSlot::resetReady(bool scheduleNext) {
    icon().setY(MOLE_HIDE_Y);
    icon().setAlpha(1);
    _canBeHit = false;
    isReadyToOut = true;
    if (scheduleNext)
        scheduleMoleOut();
}

void UIMoleSlot::scheduleMoleOut() {
    _tryOutItv = TXTimer::scheduleOnce(
        this, [this] { tryMoleOut(); }, _moleOutTime, _tryOutItv);
}

} // namespace lk
