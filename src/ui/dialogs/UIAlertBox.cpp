/*
 * Fills in a message and opens it as a modal box, whose yes button does nothing but close it.
 */
#include "ui/dialogs/UIAlertBox.h"

#include "foundation/config/TXLanguageService.h"

namespace lk {

void UIAlertBox::init(std::string_view message) {
    _title->setText(localized("alertBoxTitle"));
    _nameTf->setText(message);
    _yesBtn->onClick(this, &UIAlertBox::close);
    openModal(Dismiss::Never);
}

} // namespace lk
