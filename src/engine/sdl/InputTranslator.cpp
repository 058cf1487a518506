/*
 * Turns one SDL event into at most one engine event, with positions mapped to the stage by the
 * window. The mouse and the first finger slot share pointer 0, so mouse moves and buttons are
 * dropped while that slot is taken. A finger holds its slot from press to release, and the slot's
 * index is its pointer.
 */
#include "engine/sdl/InputTranslator.h"

#include "engine/sdl/Window.h"

namespace lk::sdl {

using Kind = InputEvent::Kind;

std::optional<InputEvent> InputTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (_fingers[0]) // it shares pointer 0 with the mouse, which may follow it about
            break;
        return fromMouse(Kind::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || _fingers[0])
            break;
        return fromMouse(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, event.button.x, event.button.y);
    case SDL_MOUSEWHEEL: return InputEvent{Kind::Wheel, _mouse, 0, event.wheel.preciseY};
    case SDL_FINGERDOWN: return fromFinger(Kind::Down, event.tfinger);
    case SDL_FINGERMOTION: return fromFinger(Kind::Move, event.tfinger);
    case SDL_FINGERUP: return fromFinger(Kind::Up, event.tfinger);
    case SDL_KEYDOWN:
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
            return InputEvent{Kind::Back};
    }
    return std::nullopt;
}

InputEvent InputTranslator::fromMouse(Kind kind, int x, int y) {
    _mouse = _window.toStage(Vec2(x, y));
    return {kind, _mouse};
}

std::optional<InputEvent> InputTranslator::fromFinger(Kind kind, const SDL_TouchFingerEvent& event) {
    const Finger finger{event.touchId, event.fingerId};
    auto slot = std::ranges::find(_fingers, std::optional(finger));
    // Only a press may take an empty slot: with slot 1 held and slot 0 released, the next finger
    // gets 0. Without a slot, the event is dropped.
    if (slot == _fingers.end() && kind == Kind::Down)
        slot = std::ranges::find(_fingers, std::optional<Finger>());
    if (slot == _fingers.end())
        return std::nullopt;
    *slot = kind == Kind::Up ? std::nullopt : std::optional(finger);
    // SDL gives a finger's position as a fraction of the window: 0.5 across 800 points is 400.
    return InputEvent{kind, _window.toStage(Vec2(event.x, event.y) * _window.sizeInPoints()),
                      static_cast<int>(slot - _fingers.begin())};
}

} // namespace lk::sdl
