#pragma once

#include "engine/core/Input.h"
#include "engine/core/Object.h"

namespace lk::gui {

class Button;
class List;
class Root;
class Widget;

/// Turns the pointers into widgets' touches and clicks, and into the scrolling of lists. A click is a
/// press and a release on the same widget with no drag between them.
class TouchRouter {
public:
    explicit TouchRouter(Root& root) : _root(root) {}

    void route(const Input& input);

private:
    struct Touch {
        /// The touched widget and its ancestors, as far as the first button.
        std::vector<Ref<Widget>> listeners;
        Ref<Button> button;
        Ref<List> list;
        Vec2 lastPosition{0, 0};
        bool isDragging = false;
    };

    void begin(Touch& touch, Vec2 point);
    void hold(Touch& touch, const Pointer& pointer);
    void end(Touch& touch, Vec2 point);
    static void startDragging(Touch& touch);
    static void releaseListeners(Touch& touch);

    Root& _root;
    std::array<Touch, Input::kMaxPointers> _touches;
};

} // namespace lk::gui
