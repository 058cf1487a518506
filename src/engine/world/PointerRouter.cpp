/*
 * Compares the node under the pointer with the remembered ones and sends the events that follow:
 * exit first, then press or movement, then release. The pressed node is kept until the release, so
 * a drag stays with it.
 */
#include "engine/world/PointerRouter.h"

#include "engine/core/Errors.h"

namespace lk {

void PointerRouter::route(const Pointer& pointer, const PointerEvent& event, Node* under) {
    if (_hovered != under)
        send(std::exchange(_hovered, under), &Node::onPointerExit, event);

    if (pointer.wasPressed) {
        _pressed = _hovered;
        _isDragging = false;
        send(_pressed, &Node::onPointerDown, event);
    } else if (pointer.hasMoved) {
        send(_hovered, &Node::onPointerMove, event);
        if (_isDragging) {
            send(_pressed, &Node::onDrag, event);
        } else if (_pressed && length(pointer.position - pointer.pressPosition) > kDragThreshold) {
            // Distance is measured from the press, and coming back within it does not undo the
            // drag. The first movement sends both events.
            _isDragging = true;
            send(_pressed, &Node::onBeginDrag, event);
            send(_pressed, &Node::onDrag, event);
        }
    }

    // Not an else: a press and its release may arrive in the same call.
    if (pointer.wasReleased) {
        // Forgotten before any handler runs.
        const Ref<Node> pressed = std::exchange(_pressed, nullptr);
        send(pressed, &Node::onPointerUp, event);
        if (std::exchange(_isDragging, false))
            send(pressed, &Node::onEndDrag, event);
        else if (pressed == _hovered)
            send(pressed, &Node::onPointerClick, event);
    }
}

void PointerRouter::send(const Ref<Node>& node, Handler handler, const PointerEvent& event) {
    // An earlier handler may have destroyed the node, so it is looked up for each event.
    if (Node* target = node.get())
        guarded([&] { (target->*handler)(event); });
}

} // namespace lk
