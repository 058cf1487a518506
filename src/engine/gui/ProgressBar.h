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
    /// Moves there while on the stage. Cheap enough to be given a new goal in every frame.
    void tweenValue(double value, float seconds);

protected:
    void applyItem(const layout::Item& item) override;
    void onResized(Vec2 growth) override;

private:
    struct Glide {
        double from = 0;
        double to = 0;
        float seconds = 0;
        float secondsLeft = 0;
    };

    void glide();
    void showValue();

    const layout::Item* _barItem = nullptr;
    const layout::Part* _barPart = nullptr;
    Ref<Widget> _barWidget;
    double _value = 0;
    double _max = 100;
    Glide _glide;
};

} // namespace lk::gui
