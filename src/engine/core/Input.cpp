/*
 * Turns queued events into the pointer state that game code polls. Each frame clears its one-frame
 * flags, then applies events in arrival order until apply() reports one that must end the frame;
 * what remains waits in the queue.
 */
#include "engine/core/Input.h"

namespace lk {

void Input::releaseAll() {
    // A press that has not been applied yet is dropped here, so only pointers already held need a
    // release.
    _queue.clear();
    constexpr Vec2 kNowhere{-1, -1}; // so that the release is no click
    for (int i = 0; i < kMaxPointers; ++i)
        if (_pointers[i].isHeld)
            post({InputEvent::Kind::Up, kNowhere, i});
}

void Input::beginFrame() {
    for (Pointer& pointer : _pointers)
        pointer.wasPressed = pointer.wasReleased = pointer.hasMoved = false;
    _wheel = 0;
    _wasBackPressed = false;

    // next moves past an event before its result is tested, so the erase below also takes the
    // event that ended the frame.
    auto next = _queue.begin();
    while (next != _queue.end() && !apply(*next++)) {
    }
    _queue.erase(_queue.begin(), next);
}

const Pointer& Input::primary() const {
    for (const Pointer& pointer : _pointers)
        if (pointer.isHeld || pointer.wasReleased)
            return pointer;
    return _pointers[_latestPointer];
}

int Input::heldCount() const {
    return static_cast<int>(std::ranges::count_if(_pointers, &Pointer::isHeld));
}

bool Input::apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::Back)
        return _wasBackPressed = true;
    if (event.pointer < 0 || event.pointer >= kMaxPointers)
        return false;

    _latestPointer = event.pointer;
    Pointer& pointer = _pointers[event.pointer];
    pointer.hasMoved |= pointer.position != event.position;
    pointer.position = event.position;
    _wheel += event.wheel;
    // A Down for a held pointer, or an Up for a free one, still updates the position but counts as
    // no press or release.
    if (event.kind == Kind::Down && !pointer.isHeld) {
        pointer.isHeld = pointer.wasPressed = true;
        pointer.pressPosition = event.position;
    } else if (event.kind == Kind::Up && pointer.isHeld) {
        pointer.isHeld = false;
        pointer.wasReleased = true;
    }
    return pointer.wasPressed || pointer.wasReleased;
}

} // namespace lk
