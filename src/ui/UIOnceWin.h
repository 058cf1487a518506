#pragma once

#include "engine/gui/Window.h"

namespace lk {

/// A modal window for one use: it pops up, is counted while open, and is disposed with its content
/// once it has shrunk away. Panels reach it through ModalPanel.
class UIOnceWin final : public gui::Window {
public:
    /// A centred modal window round the panel, not yet shown.
    static UIOnceWin& decorateWindow(gui::Component& panel);

    /// Whether a tap on the dimmed background, and nReqDismissAllPanels, hide the window.
    [[nodiscard]] bool autoHideWhenTouchModalBg() const { return _autoHideWhenTouchModalBg; }
    void setAutoHideWhenTouchModalBg(bool autoHideWhenTouchModalBg);

    /// How many are open. A window stops counting as soon as it begins to hide.
    static inline int numOnceWin = 0;

    /// The window has begun to hide, whatever the cause.
    Signal<> onClosing;

private:
    void playShowAnimation() override;
    void playHideAnimation() override;
    void onHidden() override { dispose(); }
    void onTouchModalBg();

    /// The count just after this window opened: its depth.
    int numCurStack = 0;
    bool _autoHideWhenTouchModalBg = false;
};

} // namespace lk
