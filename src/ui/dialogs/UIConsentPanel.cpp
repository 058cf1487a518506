/*
 * Asks a yes-or-no question about consent and passes the answer to its callback after closing.
 */
#include "ui/dialogs/UIConsentPanel.h"

#include "foundation/config/TXLanguageService.h"

namespace lk {

void UIConsentPanel::init(std::function<void(bool isConsent)> onConsent) {
    // Must not be empty, since answer() calls it unchecked and an empty std::function throws.
    _onConsent = std::move(onConsent);
    _title->setText(localized("consentTitle"));
    _msgTf->setText(localized("consentMsg"));
    _yesBtn->setTitle(localized("consentYes"));
    _noBtn->setTitle(localized("consentNo"));
    _yesBtn->onClick(this, [this] { answer(true); });
    _noBtn->onClick(this, [this] { answer(false); });
    openModal(Dismiss::Never);
}

void UIConsentPanel::answer(bool isConsent) {
    close();
    _onConsent(isConsent);
}

} // namespace lk
