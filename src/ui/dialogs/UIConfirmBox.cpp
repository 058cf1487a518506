#include "ui/dialogs/UIConfirmBox.h"

#include "foundation/config/TXLanguageService.h"

namespace lk {

void UIConfirmBox::init(const Object* owner, std::string_view message, std::function<void()> onConfirm,
                        std::function<void()> onCancel) {
    _onConfirmCallback = std::move(onConfirm);
    _title->setText(localized("titleConfirm"));
    _msgTf->setText(message);
    _yesBtn->onClick(this, &UIConfirmBox::confirm);
    ask(owner, std::move(onCancel));
}

void UIConfirmBox::confirm() {
    settle();
    // Closed first, so that a window which the callback opens gets its true depth.
    close();
    if (_owner)
        _onConfirmCallback();
}

} // namespace lk
