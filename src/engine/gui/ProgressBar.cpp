/*
 * Shows a value as the width of a child bar and, where the item asks for it, as a title. Setting,
 * gliding and resizing all end in showValue(), which works out both anew from the stored value and
 * maximum. Until applyItem() has found the bar, showValue() does nothing and the numbers are
 * merely kept.
 */
#include "engine/gui/ProgressBar.h"

#include "engine/core/Ease.h"
#include "engine/core/Engine.h"
#include "engine/gui/Layout.h"

#include <fmt/core.h>

namespace lk::gui {

void ProgressBar::setValue(double value) {
    // Ends a running glide, which would otherwise overwrite the new value in the next frame.
    _glide.secondsLeft = 0;
    _value = value;
    showValue();
}

void ProgressBar::setMax(double max) {
    _max = max;
    showValue();
}

void ProgressBar::tweenValue(double value, float seconds) {
    if (seconds <= 0)
        return setValue(value);
    // Starts from the value reached so far, so a new goal given midway causes no jump.
    _glide = {_value, value, seconds, seconds};
}

void ProgressBar::glide() {
    if (_glide.secondsLeft <= 0)
        return;
    _glide.secondsLeft = std::max(0.0F, _glide.secondsLeft - engine().deltaTime());
    // With 1.5 of 2 seconds left, the easing gets 1 - 1.5 / 2 = 0.25. The divisor is above 0 here,
    // because tweenValue() starts no glide without a positive length.
    _value = std::lerp(_glide.from, _glide.to, eased(kDefaultEase, 1 - _glide.secondsLeft / _glide.seconds));
    showValue();
}

void ProgressBar::applyItem(const layout::Item& item) {
    _barItem = &item;
    _barWidget = &child<Widget>("bar");
    _barPart = &*std::ranges::find(item.parts, "bar", &layout::Part::name);
    everyFrameLate([this] { glide(); });
    showValue();
}

void ProgressBar::onResized(Vec2 growth) {
    Component::onResized(growth);
    showValue();
}

void ProgressBar::showValue() {
    if (!_barWidget)
        return;
    const double share = _max > 0 ? std::clamp(_value / _max, 0.0, 1.0) : 0;
    // Measured from the layout each time, not from the bar's present width, or the shares would
    // multiply from call to call.
    Rect box = _barPart->placement.within(_barWidget->parent()->size());
    box.width *= static_cast<float>(share);
    _barWidget->setBox(box);

    // The percentage is rounded down, so a share of 0.996 reads 99% and 100% appears only when the
    // bar is full.
    if (_barItem->label == layout::BarLabel::Fraction)
        setTitle(fmt::format("{:.0f}/{:.0f}", _value, _max));
    else if (_barItem->label == layout::BarLabel::Percent)
        setTitle(fmt::format("{:.0f}%", std::floor(share * 100)));
}

} // namespace lk::gui
