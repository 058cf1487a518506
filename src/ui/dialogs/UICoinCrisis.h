#pragma once

#include "ui/widgets/Buttons.h"

namespace lk {

/// The strip that slides in under the top bar while the cash is low, and offers coins for a video.
class UICoinCrisis : public gui::Bound<UICoinCrisis> {
public:
    static constexpr auto URL = "ui://yt01afw4jekf177";

    void init();

private:
    gui::Child<gui::Text> _tf{this, "tf"};
    gui::Child<UIBtnRed> _btn{this, "btn"};
};

} // namespace lk
