#pragma once

#include "engine/gui/Component.h"

namespace lk::gui {

/// A component that is pressed as a whole. Its controllers "pressed", "selected" and "grayed" follow
/// its state; where the layout gives no look for pressed or grayed, it shrinks a little or dims.
class Button : public Component {
public:
    Button() { setOpaque(true); }

    bool isSelected() const { return _isSelected; }
    /// Does not dispatch onToggled.
    void setSelected(bool isSelected);
    /// What a tap does: flips a toggle, then dispatches onClick.
    void click();

    /// The player has flipped a toggle button.
    Event onToggled;

protected:
    void applyItem(const layout::Item& item) override;
    void applyPart(const layout::Part& part) override;
    void paint(const Canvas& canvas) override;

private:
    friend class TouchRouter;

    void setPressed(bool isPressed);

    bool _isToggle = false;
    bool _isPressed = false;
    bool _isSelected = false;
    bool _hasPressedLook = false;
    bool _hasGrayedLook = false;
};

} // namespace lk::gui
