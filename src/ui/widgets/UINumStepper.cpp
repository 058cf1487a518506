/*
 * Turns a held plus or minus button into a repeated change of one number. A press notes its sign
 * and time, makes the first step at once and schedules more until the release. Every change goes
 * through setNum, which clamps, redraws and dispatches.
 */
#include "ui/widgets/UINumStepper.h"

#include "engine/core/Engine.h"

namespace lk {
namespace {

constexpr double kRepeatSeconds = 0.1;

/// How many steps one repeat makes after the button has been held so long.
int stepsAfter(double pressedSeconds) {
    // At ten repeats a second and a step of 1, the number moves by about 10 a second at first, 100
    // after one second and 300 after five.
    if (pressedSeconds > 5)
        return 30;
    return pressedSeconds > 1 ? 10 : 1;
}

} // namespace

void UINumStepper::onConstruct() {
    _addBtn->onTouchBegin(this, [this] { press(+1); });
    _minusBtn->onTouchBegin(this, [this] { press(-1); });
    _addBtn->onTouchEnd(this, &UINumStepper::release);
    _minusBtn->onTouchEnd(this, &UINumStepper::release);
    setNum(0);
}

void UINumStepper::setNum(std::int64_t num) {
    // The lower bound is applied last, so it wins if max lies below min.
    _num = static_cast<int>(std::max<std::int64_t>(min, std::min<std::int64_t>(num, max)));
    _numTf->setText(std::to_string(_num));
    valueChanged.dispatch(_num);
}

void UINumStepper::press(int stepSign) {
    _stepSign = stepSign;
    _pressedAt = engine().time();
    intervalId = TXTimer::schedule(
        this, [this] { onStep(); }, kRepeatSeconds, intervalId);
    onStep();
}

void UINumStepper::release() {
    TXTimer::unschedule(intervalId);
}

void UINumStepper::onStep() {
    // The product is made in 64 bits, so a step near the top of int's range is clamped by setNum
    // and does not overflow.
    setNum(_num + std::int64_t{step} * _stepSign * stepsAfter(engine().time() - _pressedAt));
}

} // namespace lk
