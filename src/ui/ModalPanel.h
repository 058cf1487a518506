#pragma once

#include "engine/gui/Widgets.h"

namespace lk {

class UIOnceWin;

/// The wooden border, title ribbon and close button of every panel.
class UIWindowFrame : public gui::Bound<UIWindowFrame> {
public:
    static constexpr auto URL = "ui://yt01afw4gurfb7";

    gui::Button& closeButton() const { return *_closeButton; }

private:
    gui::Child<gui::Button> _closeButton{this, "closeButton"};
};

/// What closes a panel besides its own buttons.
enum class Dismiss {
    Never,
    /// A tap on the dimmed background, or the request to dismiss all panels.
    OnBackgroundTap,
};

/// A panel that is shown once, in a window of its own, and ends with all its listeners when that
/// closes. Its layout extends the item "Panel", "TallPanel" or "Dialog".
class ModalPanel : public gui::Component {
public:
    /// Does nothing for a panel that is already closing.
    void close();
    [[nodiscard]] bool isOpen() const;

protected:
    /// Shows the panel. One whose layout has a least height first takes up the room of a tall screen.
    void openModal(Dismiss dismiss);
    /// Runs once, as the panel begins to close for whatever cause, while its children are still whole.
    virtual void onClosing() {}

    gui::Child<UIWindowFrame> _frame{this, "frame"};
    gui::Child<gui::Text> _title{this, "title"};

private:
    Ref<UIOnceWin> _win;
};

/// The base of a panel's class. `Self::create(args...)` builds the panel and runs its public `init(args...)`:
///
///     class UIEquipMeltPanel : public BoundPanel<UIEquipMeltPanel> {
template <class Self, std::derived_from<ModalPanel> Base = ModalPanel>
class BoundPanel : public gui::Bound<Self, Base> {
public:
    template <class... Args>
    static Self& create(Args&&... args) {
        Self& panel = Self::CreateInstance();
        panel.init(std::forward<Args>(args)...);
        return panel;
    }
};

} // namespace lk
