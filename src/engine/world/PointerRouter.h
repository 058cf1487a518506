#pragma once

#include "engine/core/Input.h"
#include "engine/world/Node.h"

namespace lk {

/// Turns what one pointer does into the pointer events of the nodes under it.
class PointerRouter {
public:
    /// A press that travels further than this many screen pixels is a drag.
    static constexpr float kDragThreshold = 10;

    /// `under` is the node under the pointer now, if any.
    void route(const Pointer& pointer, const PointerEvent& event, Node* under);

private:
    using Handler = void (Node::*)(const PointerEvent&);

    static void send(const Ref<Node>& node, Handler handler, const PointerEvent& event);

    Ref<Node> _hovered;
    Ref<Node> _pressed;
    bool _isDragging = false;
};

} // namespace lk
