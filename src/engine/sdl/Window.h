#pragma once

#include "engine/core/Math.h"
#include "engine/sdl/Sdl.h"

namespace lk::sdl {

/// SDL's video system, on a display that somebody can see. Throws a FatalError when there is none.
class Display {
public:
    explicit Display(const std::string& programTitle);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();
};

/// The game's portrait window, hidden until show(). SDL reports pointers in points, which on a dense
/// display are larger than the pixels that are drawn.
class Window {
public:
    Window(const std::string& title, const std::string& iconPath);

    void show() { SDL_ShowWindow(handle()); }
    bool isOnScreen() const;
    /// Frames a second of its display; 0 when that is not known.
    int refreshRate() const;

    Vec2i sizeInPixels() const;
    Vec2 sizeInPoints() const;
    /// The pixels that the game draws on: all of them, less the side bars of a shape wider than 3:4.
    RectInt stage() const;
    /// From points in the window to pixels on the stage.
    Vec2 toStage(Vec2 point) const;

    SDL_Window* handle() const { return _window.get(); }

private:
    Owned<SDL_Window, SDL_DestroyWindow> _window;
};

} // namespace lk::sdl
