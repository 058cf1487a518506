#pragma once

#include "engine/core/Math.h"
#include "engine/sdl/Sdl.h"

#include <memory>

namespace lk::sdl {

/// The back buffer of a window drawn by a software OpenGL under X11, copied to the window a part at a
/// time. The rasteriser runs on the processor there, so a frame that changed a little should not pay for
/// copying all of the window. Nothing but this class shows the back buffer, so it keeps the last frame
/// for as long as it keeps its size.
///
/// A graphics card keeps swapping the buffers instead, since only a swap waits for the display.
class BackBuffer {
public:
    struct Calls;

    /// The back buffer of the window that `renderer` draws on, with its OpenGL context current. Null
    /// unless that OpenGL renders on the processor and can copy parts of the back buffer.
    static std::unique_ptr<BackBuffer> ofSoftwareRenderer(SDL_Renderer* renderer, SDL_Window* window);
    ~BackBuffer();

    /// Whether the back buffer has the size of the window.
    bool fits() const;
    /// To be told of every change of the window's size, which may undo itself before the next frame.
    void windowResized() { _size = {}; }
    /// Has the OpenGL take the window's size for a new back buffer, which holds nothing until it is drawn.
    /// It looks at the window only after a swap, so this swaps: the window shows the last picture again,
    /// as it was, for as long as it takes to draw the next.
    void fitWindow();
    /// Copies `area`, in the window's pixels from its top left corner, to the window. Everything drawn
    /// before is finished first.
    void show(const RectInt& area) const;
    /// Copies all of the back buffer to the window.
    void showAll() const { show(RectInt::between({0, 0}, _size)); }

private:
    explicit BackBuffer(std::unique_ptr<Calls> calls);

    std::unique_ptr<Calls> _calls;
    /// The window's size in pixels when the OpenGL last took it; none when the window has changed since.
    Vec2i _size;
};

} // namespace lk::sdl
