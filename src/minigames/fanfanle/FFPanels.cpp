/*
 * Supplies the card game's texts to the shared welcome and result panels.
 */
#include "minigames/fanfanle/FFPanels.h"

#include "foundation/config/TXLanguageService.h"

namespace lk {

void UIFFWelcomePanel::init(const Object* owner, std::function<void()> onClose) {
    welcome("ffl_title", "ffl_welcome", owner, std::move(onClose));
}

// The time is shown only after a win; a loss ignores it.
void UIFFResultPanel::init(bool isWinner, int seconds) {
    if (isWinner)
        showResult(true, localizedFormat("ffl_win", seconds));
    else
        showResult(false, localized("ffl_lose"));
}

} // namespace lk
