/*
 * Follows each pointer from press to release and decides whether it clicks widgets or scrolls a
 * list. begin() records the widgets under the press and the list around them, hold() may turn the
 * touch into a drag, and end() clicks whatever is still recorded. Starting a drag empties that
 * record, so a scroll never ends in a click. Widgets are held by references that turn null on
 * disposal, and are checked before each use because listeners may dispose them.
 */
#include "engine/gui/TouchRouter.h"

#include "engine/gui/Button.h"
#include "engine/gui/List.h"
#include "engine/gui/Root.h"

namespace lk::gui {
namespace {

constexpr float kDragThreshold = 12; // design pixels

bool isWithin(const Widget* widget, const Widget* ancestor) {
    return widget && (widget == ancestor || isWithin(widget->parent(), ancestor));
}

List* scrollingListAround(Widget* widget) {
    // A list with nothing to scroll is passed over, so a longer list around it gets the drag or
    // the wheel.
    for (; widget; widget = widget->parent())
        if (auto* list = dynamic_cast<List*>(widget); list && list->takesInput() && list->maxScrollY() > 0)
            return list;
    return nullptr;
}

} // namespace

void TouchRouter::route(const Input& input) {
    for (int i = 0; i < Input::kMaxPointers; ++i) {
        const Pointer& pointer = input.pointers()[i];
        if (pointer.wasPressed)
            begin(_touches[i], pointer.position);
        else if (pointer.wasReleased)
            end(_touches[i], pointer.position);
        else if (pointer.isHeld)
            hold(_touches[i], pointer);
    }
    if (input.wheel() != 0)
        if (List* list = scrollingListAround(_root.touchTarget()))
            list->turnWheel(input.wheel());
}

void TouchRouter::begin(Touch& touch, Vec2 point) {
    Widget* target = _root.widgetAtScreen(point);
    touch = {.list = scrollingListAround(target), .lastPosition = point};
    // Touching a list in flight catches it; nothing inside is pressed or clicked by that touch.
    if (touch.list && touch.list->isFlying())
        return startDragging(touch);
    if (!target || !target->takesInput())
        return;

    // The button itself is included and ends the walk, so ancestors beyond it hear nothing of the
    // touch.
    for (Widget* widget = target; widget && !touch.button; widget = widget->parent()) {
        touch.listeners.emplace_back(widget);
        touch.button = dynamic_cast<Button*>(widget);
    }
    if (touch.button)
        touch.button->setPressed(true);
    for (const Ref<Widget>& widget : touch.listeners)
        if (widget)
            widget->onTouchBegin.dispatch();
}

void TouchRouter::hold(Touch& touch, const Pointer& pointer) {
    const float scale = _root.scale().y;
    const Vec2 previous = std::exchange(touch.lastPosition, pointer.position);
    // Only vertical movement counts. At a root scale of 2 the pointer must move more than 24
    // screen pixels from where it was pressed.
    if (touch.list && !touch.isDragging &&
        std::abs(pointer.position.y - pointer.pressPosition.y) > kDragThreshold * scale)
        startDragging(touch);

    // Screen pixels become the root's units: 30 pixels at scale 2 drag the list by 15. Without a
    // drag, the button looks pressed only while the pointer is over it.
    if (touch.list && touch.isDragging)
        touch.list->dragBy((pointer.position.y - previous.y) / scale);
    else if (touch.button && pointer.hasMoved)
        touch.button->setPressed(isWithin(_root.widgetAtScreen(pointer.position), touch.button.get()));
}

void TouchRouter::end(Touch& touch, Vec2 point) {
    // The widget under the pointer is found and the touch copied and cleared before the clicks, so
    // their listeners meet a finished touch.
    const Ref<Widget> under = _root.widgetAtScreen(point);
    const Touch ended = touch;
    releaseListeners(touch);
    touch = {};
    if (ended.list && ended.isDragging)
        ended.list->letGo();

    for (const Ref<Widget>& widget : ended.listeners) {
        // Release may be over a descendant. Pressing one child and letting go over its sibling
        // clicks neither, but does click a recorded parent of both.
        if (!widget || !widget->takesInput() || !isWithin(under.get(), widget.get()))
            continue;
        if (widget == ended.button.get())
            ended.button->click();
        else
            widget->onClick.dispatch();
    }
}

void TouchRouter::startDragging(Touch& touch) {
    touch.isDragging = true;
    touch.list->grab();
    releaseListeners(touch);
}

void TouchRouter::releaseListeners(Touch& touch) {
    // Both members are emptied before anything is told, so a second call finds nothing and no
    // widget hears the end twice.
    if (const Ref<Button> button = std::exchange(touch.button, nullptr))
        button->setPressed(false);
    for (const Ref<Widget>& widget : std::exchange(touch.listeners, {}))
        if (widget)
            widget->onTouchEnd.dispatch();
}

} // namespace lk::gui
