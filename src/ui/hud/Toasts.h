#pragma once

#include "engine/gui/Widgets.h"

namespace lk {

/// One toast.
class UIOutLabel : public gui::Bound<UIOutLabel> {
public:
    static constexpr auto URL = "ui://yt01afw4h2lqav";
};

/// A short message that drifts up near the top of the screen for 3.5 s and then goes. It is added on
/// top of the root, so a window opened later covers it; toasts shown close together overlap.
void showToast(const std::string& text);

} // namespace lk
