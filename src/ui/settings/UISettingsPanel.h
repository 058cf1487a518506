#pragma once

#include "ui/ModalPanel.h"

namespace lk {

/// The sound and music switches, the credits and the version. Ten taps on the version open the developer's window.
class UISettingsPanel : public BoundPanel<UISettingsPanel> {
public:
    static constexpr auto URL = "ui://yt01afw4ltn1170";

    void init();

private:
    void onSwitched();
    void onClickOnce();

    int _clickCount = 0;
    gui::Child<gui::Text> _sfxTf{this, "sfxTf"};
    gui::Child<gui::Text> _bgmTf{this, "bgmTf"};
    gui::Child<gui::Text> _creditTf{this, "creditTf"};
    gui::Child<gui::Text> _verTf{this, "verTf"};
    gui::Child<gui::Button> _sfxBtn{this, "sfxBtn"};
    gui::Child<gui::Button> _bgmBtn{this, "bgmBtn"};
    gui::Child<gui::Button> _debugBtn{this, "debugBtn"};
};

} // namespace lk
