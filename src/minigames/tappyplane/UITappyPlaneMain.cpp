/*
 * Fills the flying game's HUD and turns its pause and resume callbacks into one signal that
 * carries true or false. The welcome shows from init() until hideWelcome() is called.
 */
#include "minigames/tappyplane/UITappyPlaneMain.h"

#include "foundation/config/TXLanguageService.h"
#include "minigames/tappyplane/TappyPlaneNotifyConst.h"
#include "ui/TXFGUIHelper.h"

namespace lk {

void UITPWelcome::init() {
    _up->setText(localized("tp_up"));
    _down->setText(localized("tp_down"));
}

void UITappyPlaneMain::init() {
    initFrame(Fit::FullScreen);
    TXFGUIHelper::keepFullScreenSafeArea(*_safe);
    // Page 1 shows the welcome and page 0 hides it.
    _isShowWelcome->setSelectedIndex(1);
    _welcome->init();
}

void UITappyPlaneMain::setStars(int starsEarned, int starsRequired) {
    _score->setText(std::to_string(starsEarned) + "/" + std::to_string(starsRequired));
}

void UITappyPlaneMain::hideWelcome() {
    _isShowWelcome->setSelectedIndex(0);
}

void UITappyPlaneMain::onPause() {
    TappyPlaneNotifyConst::GAME_PAUSE.dispatch(true);
}

void UITappyPlaneMain::onResume() {
    TappyPlaneNotifyConst::GAME_PAUSE.dispatch(false);
}

} // namespace lk
