#pragma once

#include "foundation/time/TXTimer.h"
#include "ui/widgets/Buttons.h"

#include <limits>

namespace lk {

/// A number between a minus and a plus. Holding either repeats it, in ever larger steps.
class UINumStepper : public gui::Bound<UINumStepper> {
public:
    static constexpr auto URL = "ui://yt01afw4mivjcl";

    [[nodiscard]] int num() const { return _num; }
    /// Kept within `min` and `max`. Dispatches valueChanged even if nothing changed.
    void setNum(std::int64_t num);

    int min = 1;
    int max = std::numeric_limits<int>::max();
    int step = 1;
    Signal<int> valueChanged;

private:
    void onConstruct() override;
    void press(int stepSign);
    void release();
    void onStep();

    int _num = 0;
    int _stepSign = 1;
    /// The engine's time when the press began.
    double _pressedAt = 0;
    TaskId intervalId = 0;
    gui::Child<gui::Text> _numTf{this, "numTf"};
    gui::Child<gui::Button> _addBtn{this, "addBtn"};
    gui::Child<UIBtnMinus> _minusBtn{this, "minusBtn"};
};

} // namespace lk
