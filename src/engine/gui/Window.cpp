/*
 * Takes a window through its states around the one component it shows. show() puts it on the root
 * before its animation starts; hide() disables it first, and finishHiding() removes it once the
 * animation is over. Its size follows the content through onChildResized().
 */
#include "engine/gui/Window.h"

#include "engine/core/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Root.h"

namespace lk::gui {

void Window::setContent(Component& content) {
    _content = &content;
    addChild(content);
    // The content's size has not changed, so the window must be fitted by hand.
    onChildResized(content);
    if (Button* button = closeButton())
        button->onClick(this, &Window::hide);
}

Button* Window::closeButton() const {
    const auto* frame = _content ? dynamic_cast<Component*>(_content->findChild("frame")) : nullptr;
    return frame ? dynamic_cast<Button*>(frame->findChild("closeButton")) : nullptr;
}

void Window::center() {
    setAnchor(Anchor::centered());
    const Vec2 corner = (engine().ui().size() - size()) / 2.0F;
    setBox({corner.x, corner.y, width(), height()});
}

void Window::show() {
    if (_state != State::Hidden)
        return;
    _state = State::Opening;
    setEnabled(true);
    engine().ui().addChild(*this);
    playShowAnimation();
}

void Window::hide() {
    if (_state == State::Hidden || _state == State::Closing)
        return;
    _state = State::Closing;
    setEnabled(false);
    playHideAnimation();
}

void Window::finishShowing() {
    // hide() may have come during the opening animation; its Closing state must then stand.
    if (_state == State::Opening)
        _state = State::Open;
}

void Window::finishHiding() {
    removeFromParent();
    onHidden();
}

void Window::onChildResized(Widget& child) {
    if (&child != _content.get())
        return;
    child.setPosition(child.isPivotAnchor() ? child.pivot() * child.size() : Vec2{0, 0});
    setSize(child.size());
}

void Window::setOnStage(bool isOnStage) {
    // Reset here, so that leaving the stage by any route lets show() work again.
    if (!isOnStage)
        _state = State::Hidden;
    Component::setOnStage(isOnStage);
    engine().ui().placeModalLayer();
}

} // namespace lk::gui
