/*
 * Runs a question from opening to closing, where closing means cancelling unless settle() has
 * dropped the callback.
 */
#include "ui/dialogs/Question.h"

#include "foundation/GameFacade.h"

namespace lk {

void Question::ask(const Object* owner, std::function<void()> onCancel) {
    _owner = owner;
    _onCancelCallback = std::move(onCancel);
    _cancelBtn->onClick(this, &Question::close);
    GameFacade::nReqDismissAllPanels.addListener(this, &Question::close);
    // Once the owner is gone, _owner tests false in onClosing() too, so this way out skips the
    // callback.
    everyFrame([this] {
        if (!_owner)
            close();
    });
    openModal(Dismiss::Never);
}

void Question::onClosing() {
    if (_owner && _onCancelCallback)
        _onCancelCallback();
}

} // namespace lk
