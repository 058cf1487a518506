#pragma once

#include "ui/dialogs/Question.h"

namespace lk {

/// A yes-or-no question. It ends in one of its two callbacks, unless their owner is gone.
///
///     UIConfirmBox::create(this, localized("quitMsg"), [this] { quit(); });
class UIConfirmBox : public BoundPanel<UIConfirmBox, Question> {
public:
    static constexpr auto URL = "ui://yt01afw4ikgoc2";

    void init(const Object* owner, std::string_view message, std::function<void()> onConfirm,
              std::function<void()> onCancel = {});

private:
    void confirm();

    std::function<void()> _onConfirmCallback;
    gui::Child<gui::Button> _yesBtn{this, "yesBtn"};
};

} // namespace lk
