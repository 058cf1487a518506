/*
 * Opens the windows that come before and after a game and ties their single button to what
 * follows. Result windows are for a play already settled: their button only announces that result,
 * which lets the controller finish the play.
 */
#include "minigames/frame/MinigamePanels.h"

#include "foundation/config/TXLanguageService.h"
#include "minigames/frame/MinigameController.h"

namespace lk {

void MinigamePanel::open(std::string_view titleKey, const Object* owner, std::function<void()> onYes) {
    openModal(Dismiss::Never);
    MinigameController::ownWindow(*this);
    _title->setText(localized(titleKey));
    // Added first, so the window is closing before the caller's action runs.
    _yesBtn->onClick(this, [this] { close(); });
    if (onYes)
        _yesBtn->onClick(owner, std::move(onYes));
}

void MinigamePanel::openAsResult(std::string_view titleKey, bool isWinner) {
    // The value must match the settled result, since the controller ignores the opposite signal
    // and the play would not end.
    open(titleKey, this, [isWinner] { MinigameController::running->announce(isWinner); });
    SfxService::playSfx(isWinner ? SfxService::SFX_WIN : SfxService::SFX_LOSE);
}

void MinigameWelcomePanel::welcome(std::string_view titleKey, std::string_view descKey, const Object* owner,
                                   std::function<void()> onClose) {
    open(titleKey, owner, std::move(onClose));
    _descTf->setText(localized(descKey));
}

void MinigameResultPanel::showResult(bool isWinner, std::string_view description) {
    openAsResult(isWinner ? "minigame_resultTitleWin" : "minigame_resultTitleLose", isWinner);
    _descTf->setText(description);
    _isWin->setSelectedIndex(isWinner ? 1 : 0);
    SfxService::setBgm(SfxService::BGM_NONE);
}

} // namespace lk
