/*
 * Wraps a panel in a centred modal window and runs it from popping up to shrinking away. Showing
 * raises the shared count numOnceWin and keeps the new value as this window's depth; hiding lowers
 * the count, and both announce it through nOnceWinChanged. Taps on the background arrive through
 * GameFacade once auto-hide is switched on.
 */
#include "ui/UIOnceWin.h"

#include "engine/core/Tween.h"
#include "foundation/GameFacade.h"
#include "ui/TXFGUIHelper.h"

namespace lk {
namespace {

constexpr float kSmallScale = 0.2F;
constexpr float kPopSeconds = 0.2F;

} // namespace

UIOnceWin& UIOnceWin::decorateWindow(gui::Component& panel) {
    auto& window = gui::make<UIOnceWin>();
    window.setContent(panel);
    window.setModal(true);
    window.center();
    return window;
}

void UIOnceWin::setAutoHideWhenTouchModalBg(bool autoHideWhenTouchModalBg) {
    // Acts on a real change alone, so setting the same value twice cannot register the listeners
    // twice.
    if (std::exchange(_autoHideWhenTouchModalBg, autoHideWhenTouchModalBg) == autoHideWhenTouchModalBg)
        return;
    if (autoHideWhenTouchModalBg) {
        GameFacade::nTouchModalLayer.addListener(this, &UIOnceWin::onTouchModalBg);
        GameFacade::nReqDismissAllPanels.addListener(this, &UIOnceWin::hide);
    } else {
        GameFacade::nTouchModalLayer.removeListener(this);
        GameFacade::nReqDismissAllPanels.removeListener(this);
    }
}

void UIOnceWin::onTouchModalBg() {
    // With the count at 2, the window that holds depth 2 passes this test and the one that holds 1
    // does not.
    if (numCurStack == numOnceWin)
        hide();
}

void UIOnceWin::playShowAnimation() {
    setPivot({0.5F, 0.5F});
    TXFGUIHelper::animatePopOut(*this).then([this] { finishShowing(); });

    numCurStack = ++numOnceWin;
    GameFacade::nOnceWinChanged.dispatch(numOnceWin);
}

void UIOnceWin::playHideAnimation() {
    killTweens(this);
    tween(this).scaleTo(kSmallScale, kPopSeconds, Ease::BackIn).then([this] { finishHiding(); });

    // Stops listening as the shrinking starts, so a further tap cannot ask a closing window to
    // hide again. The count drops before onClosing, whose listeners therefore see it without this
    // window.
    setAutoHideWhenTouchModalBg(false);
    GameFacade::nOnceWinChanged.dispatch(--numOnceWin);
    onClosing.dispatch();
}

} // namespace lk
