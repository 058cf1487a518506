#include "ui/widgets/TXRollLabelHelper.h"

#include "engine/core/Tween.h"
#include "foundation/utils/BigNumberFormat.h"

namespace lk {
namespace {

constexpr float kRollSeconds = 1;

} // namespace

void TXRollLabelHelper::setValue(int newVal) {
    killTweens(this);
    show(newVal);
}

void TXRollLabelHelper::tweenValue(int newVal) {
    killTweens(this);
    // What is tweened is the share of the way, since a float cannot hold every large number.
    tween(this).value(0, 1, kRollSeconds, [this, from = double(_shownVal), to = double(newVal)](float share) {
        show(roundHalfEven(std::lerp(from, to, double(share))));
    });
}

void TXRollLabelHelper::show(int value) {
    _shownVal = value;
    if (_tf)
        _tf->setText(_bigIntFormatter ? BigNumberFormat::format(value) : std::to_string(value));
}

} // namespace lk
