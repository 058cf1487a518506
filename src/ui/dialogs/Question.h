#pragma once

#include "ui/ModalPanel.h"

namespace lk {

/// A dialog that asks on behalf of an owner and is settled exactly once. Its cancel button, its close
/// button and the request to dismiss all panels cancel it; it is withdrawn when its owner is gone.
class Question : public ModalPanel {
protected:
    void ask(const Object* owner, std::function<void()> onCancel);
    /// The question has its answer: closing no longer cancels it.
    void settle() { _onCancelCallback = nullptr; }

    Ref<const Object> _owner;
    gui::Child<gui::Text> _msgTf{this, "msgTf"};

private:
    void onClosing() override;

    std::function<void()> _onCancelCallback;
    gui::Child<gui::Button> _cancelBtn{this, "cancelBtn"};
};

} // namespace lk
