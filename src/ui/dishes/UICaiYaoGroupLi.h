#pragma once

#include "engine/gui/Widgets.h"
#include "model/CaiYaoVO.h"

namespace lk {

/// How many of an ingredient's dishes have been developed.
class UIProgressBarCaiYao : public gui::Bound<UIProgressBarCaiYao, gui::ProgressBar> {
public:
    static constexpr auto URL = "ui://yt01afw4qmh617b";

private:
    /// Drawn as the layout has them.
    gui::Child<gui::Image> _border{this, "border"};
    gui::Child<gui::Image> _barBg{this, "barBg"};
};

/// One ingredient in the cooking school, which leads to its dishes.
class UICaiYaoGroupLi : public gui::Bound<UICaiYaoGroupLi> {
public:
    static constexpr auto URL = "ui://yt01afw4qmh617a";

    void reuse(const CaiYaoGroupVO& vo, std::function<void()> onClickGroup);

private:
    gui::Child<gui::Text> _nameTf{this, "nameTf"};
    gui::Child<UIProgressBarCaiYao> _finishedBar{this, "finishedBar"};
    gui::Child<gui::Button> _btn{this, "btn"};
};

} // namespace lk
