#pragma once

#include "engine/gui/Component.h"

namespace lk::gui {

/// A component whose child "bar" is as wide a share of its laid-out width as the value is of the
/// maximum. The value may pass the maximum; the bar then stays full.
class ProgressBar : public Component {
public:
    double value() const { return _value; }
    double max() const { return _max; }
    void setValue(double value);
    void setMax(double max);
    /// Takes the place of a value tween that is still running.
    void tweenValue(double value, float seconds);

protected:
    void applyItem(const layout::Item& item) override;
    void onResized(Vec2 growth) override;

private:
    void showValue();

    const layout::Item* _barItem = nullptr;
    const layout::Part* _barPart = nullptr;
    Ref<Widget> _barWidget;
    double _value = 0;
    double _max = 100;
    Object _valueTweenOwner;
};

} // namespace lk::gui
