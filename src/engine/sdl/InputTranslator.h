#pragma once

#include "engine/core/Input.h"

#include <SDL.h>

#include <optional>

namespace lk::sdl {

class Window;

/// Turns SDL's mouse, finger and key events into the engine's.
class InputTranslator {
public:
    explicit InputTranslator(const Window& window) : _window(window) {}

    std::optional<InputEvent> translate(const SDL_Event& event);
    /// For when the fingers' releases will never be reported.
    void forgetFingers() { _fingers = {}; }

private:
    using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

    InputEvent fromMouse(InputEvent::Kind kind, int x, int y);
    std::optional<InputEvent> fromFinger(InputEvent::Kind kind, const SDL_TouchFingerEvent& event);

    const Window& _window;
    Vec2 _mouse{0, 0};
    /// The finger behind each of the engine's pointers.
    std::array<std::optional<Finger>, Input::kMaxPointers> _fingers;
};

} // namespace lk::sdl
