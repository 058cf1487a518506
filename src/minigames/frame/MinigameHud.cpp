/*
 * Wires the pass and quit buttons to the running play, which must exist before initFrame() is
 * called. Both buttons pause the game and open a question; declining resumes it, and accepting
 * leads to a result. When the play is settled, onSettled() shuts off input, the gem offer and the
 * game's own timers.
 */
#include "minigames/frame/MinigameHud.h"

#include "engine/core/Tween.h"
#include "foundation/config/TXLanguageService.h"
#include "minigames/frame/MinigameController.h"
#include "ui/TXFGUIHelper.h"
#include "ui/dialogs/UIConfirmBox.h"

namespace lk {

void MinigameHud::initFrame(Fit fit) {
    if (fit == Fit::SafeArea)
        TXFGUIHelper::keepFullScreenSafeArea(*this);
    else
        TXFGUIHelper::keepFullScreen(*this);

    _minigameHelper.autoHandleGemBtn(
        _bottom->gemWinBtn(), onGemWin, [this] { onPause(); }, [this] { resumeUnlessSettled(); });
    _bottom->quitBtn().setTitle(localized("minigame_quit"));
    _bottom->quitBtn().onClick(this, &MinigameHud::onQuitBtn);
    MinigameController::running->onSettled.addListener(this, &MinigameHud::onSettled);
}

void MinigameHud::onGemWin() {
    MinigameController::running->announce(true);
}

void MinigameHud::onConfirmFail() {
    MinigameController::running->announce(false);
}

void MinigameHud::onQuitBtn() {
    onPause();
    MinigameController::ownWindow(UIConfirmBox::create(
        this, localized("minigame_确定放弃此任务吗"), [this] { onConfirmFail(); }, [this] { resumeUnlessSettled(); }));
}

void MinigameHud::resumeUnlessSettled() {
    // Settling closes open questions, and a closing question may count as declined; the game must
    // stay stopped then.
    if (!MinigameController::running->isSettled())
        onResume();
}

void MinigameHud::onSettled() {
    setTouchable(false);
    _minigameHelper.withdraw();
    gameStop();
}

void popAndShrink(gui::Widget& text) {
    constexpr float kSeconds = 0.4F;
    // Ends an earlier run that would fight over the scale. A run takes 0.8 s, so it fits between
    // ticks a second apart.
    killTweens(&text);
    text.setScale(2);
    tween(&text).scaleTo(1, kSeconds, Ease::BackOut).scaleTo(0, kSeconds, Ease::BackIn);
}

} // namespace lk
