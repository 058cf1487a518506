/*
 * Turns taps and state changes into pages of the button's own controllers, and paints a fallback
 * effect where the layout has none. applyItem() notes, while the item is built, whether its layout
 * reacts to pressed and grayed, and paint() relies on those two flags. setSelected() keeps the
 * selected flag and its controller in step, and applyPart() reads the flag back from the page that
 * the enclosing layout chose.
 */
#include "engine/gui/Button.h"

#include "engine/core/Engine.h"
#include "engine/gui/Controller.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Root.h"

namespace lk::gui {
namespace {

constexpr float kPressedScale = 0.94F;
constexpr Color kGrayedTint{0.6F, 0.6F, 0.6F, 1};

bool dependsOn(const layout::Item& item, std::string_view controller) {
    const auto mentions = [&](const std::vector<layout::Condition>& conditions) {
        return std::ranges::any_of(conditions, [&](const layout::Condition& condition) {
            return item.controllers[condition.controller].name == controller;
        });
    };
    return std::ranges::any_of(item.parts, [&](const layout::Part& part) {
        return mentions(part.shownWhen) || std::ranges::any_of(part.looks, mentions, &layout::Look::when);
    });
}

} // namespace

void Button::setSelected(bool isSelected) {
    _isSelected = isSelected;
    showState(layout::kSelected, isSelected);
}

void Button::click() {
    engine().ui().onButtonClicked.dispatch();
    // Flipped before the dispatch, so that handlers of onToggled already read the new state.
    if (_isToggle) {
        setSelected(!_isSelected);
        onToggled.dispatch();
    }
    onClick.dispatch();
}

void Button::setPressed(bool isPressed) {
    _isPressed = isPressed;
    showState(layout::kPressed, isPressed);
}

void Button::applyItem(const layout::Item& item) {
    _isToggle = item.isToggle;
    _hasPressedLook = dependsOn(item, layout::kPressed);
    _hasGrayedLook = dependsOn(item, layout::kGrayed);
}

void Button::applyPart(const layout::Part& part) {
    Component::applyPart(part);
    _isSelected = child<Controller>(layout::kSelected).selectedIndex() != 0;
}

void Button::paint(const Canvas& canvas) {
    Canvas own = canvas;
    // Moving by half of the lost size keeps the centre in place: a width of 100 shrinks to 94 and
    // starts at 3.
    if (_isPressed && !_hasPressedLook)
        own.toScreen = own.toScreen * Transform::from(size() * (1 - kPressedScale) / 2.0F, Vec2{kPressedScale});
    if (!isEnabled() && !_hasGrayedLook)
        own.tint = own.tint * kGrayedTint;
    Component::paint(own);
}

} // namespace lk::gui
