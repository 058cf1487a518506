#pragma once

#include "ui/ModalPanel.h"

namespace lk {

/// Asks whether the videos may be chosen to suit the player. Its close button gives no answer.
class UIConsentPanel : public BoundPanel<UIConsentPanel> {
public:
    static constexpr auto URL = "ui://yt01afw49ge8173";

    void init(std::function<void(bool isConsent)> onConsent);

private:
    void answer(bool isConsent);

    std::function<void(bool)> _onConsent;
    gui::Child<gui::Text> _msgTf{this, "msgTf"};
    gui::Child<gui::Button> _noBtn{this, "noBtn"};
    gui::Child<gui::Button> _yesBtn{this, "yesBtn"};
};

} // namespace lk
