/*
 * Fills the mole game's two windows with their texts and loops the welcome animations.
 */
#include "minigames/killmole/KMPanels.h"

#include "foundation/config/TXLanguageService.h"

namespace lk {

void UIKMWelcomePanel::init(const Object* owner, std::function<void()> onClose) {
    welcome("killmole_title", "killmole_当鼹鼠冒头捣蛋时敲打它们", owner, std::move(onClose));
    _tapeAni->child<gui::Transition>("t0").setRepeating(true);
    _hammerAni->child<gui::Transition>("t0").setRepeating(true);
}

void UIKMResultPanel::init(bool isWinner, int beatNum, int inSeconds) {
    // Seconds go first and the count second, in the order the text names them.
    showResult(isWinner, localizedFormat("killmole_60秒内打跑了30只鼹鼠", inSeconds, beatNum));
}

} // namespace lk
