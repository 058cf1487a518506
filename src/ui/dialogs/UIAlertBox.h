#pragma once

#include "ui/ModalPanel.h"

namespace lk {

/// A message with one button.
class UIAlertBox : public BoundPanel<UIAlertBox> {
public:
    static constexpr auto URL = "ui://yt01afw4ikgoc4";

    void init(std::string_view message);

private:
    gui::Child<gui::Text> _nameTf{this, "nameTf"};
    gui::Child<gui::Button> _yesBtn{this, "yesBtn"};
};

} // namespace lk
