#pragma once

#include "engine/core/Math.h"

#include <array>
#include <utility>
#include <vector>

namespace lk {

/// What a back end reports. Positions are screen pixels with y from the top, as everywhere.
struct InputEvent {
    enum class Kind { Down, Move, Up, Wheel, Back };

    Kind kind = Kind::Move;
    Vec2 position{0, 0};
    int pointer = 0; ///< 0 for the mouse; fingers take the lowest free number
    float wheel = 0; ///< notches, positive away from the player
};

/// The mouse or one finger, as of this frame.
struct Pointer {
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    bool isHeld = false;
    bool wasPressed = false;
    bool wasReleased = false;
    bool hasMoved = false;
};

/// The state of the pointers and the back key. A frame takes at most one press or release and leaves
/// the rest queued, so that code which polls misses nothing, however quick the tap.
class Input {
public:
    static constexpr int kMaxPointers = 4;

    void post(const InputEvent& event) { _queue.push_back(event); }
    /// Queues a release of every pointer, for when the real ones will never be reported.
    void releaseAll();
    void beginFrame();

    const std::array<Pointer, kMaxPointers>& pointers() const { return _pointers; }
    /// The first pointer that is held or was just released; otherwise the one last heard of.
    const Pointer& primary() const;
    int heldCount() const;
    float wheel() const { return _wheel; }
    bool wasBackPressed() const { return _wasBackPressed; }
    /// As wasBackPressed(), but whoever asks after this is told no.
    bool takeBackPress() { return std::exchange(_wasBackPressed, false); }

private:
    /// True when the event is the last that this frame may take.
    bool apply(const InputEvent& event);

    std::vector<InputEvent> _queue;
    std::array<Pointer, kMaxPointers> _pointers;
    int _latestPointer = 0;
    float _wheel = 0;
    bool _wasBackPressed = false;
};

} // namespace lk
