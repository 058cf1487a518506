#pragma once

#include "engine/graphics/Halving.h"
#include "engine/sdl/Sdl.h"

#include <SDL_opengl.h>

#include <condition_variable>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace lk::sdl {

/// The OpenGL calls that give a texture its page and the page's smaller copies, or a texture of coverage
/// its one channel. Looked up once, with a context current; they may then be called on any thread that
/// has a context of the same display.
struct PageCalls {
    PageCalls();

    bool isComplete() const;
    /// The name of the plain two-dimensional texture bound in the current context; 0 for none.
    GLuint boundTexture() const;
    /// Makes room for the page and its copies in the texture `name` at once, writes them, and sets it to
    /// sample them. Given one level at a time, the driver would hold each apart until the first draw.
    void write(GLuint name, Vec2i size, std::span<const std::uint8_t> rgba, const std::vector<TexelRows>& copies) const;
    /// Makes room for one channel of `size` in the texture `name`, which then reads as white with that
    /// channel as its alpha, with or without shaders, and writes `alpha` into it. Needs the channels'
    /// swizzle of OpenGL 3.3.
    void writeAlpha(GLuint name, Vec2i size, std::span<const std::uint8_t> alpha) const;
    /// Replaces `area` of such a texture, bound in the current context, with tightly packed rows.
    void updateAlpha(const RectInt& area, std::span<const std::uint8_t> alpha) const;

    decltype(&glBindTexture) bindTexture;
    decltype(&glGetIntegerv) getIntegerv;
    PFNGLTEXSTORAGE2DPROC texStorage2D;
    decltype(&glPixelStorei) pixelStorei;
    decltype(&glTexSubImage2D) texSubImage2D;
    decltype(&glTexParameterf) texParameterf;
    decltype(&glTexParameteri) texParameteri;
    decltype(&glFinish) finish;
};

/// OpenGL contexts that share their textures with the renderer's, so that the threads that decode the
/// pages can also hand them to the driver. With a software driver that hand-over is the costly part: the
/// driver clears the room it makes for each texture, tens of milliseconds for a large page, and on the
/// main thread it held up the first frame of the game by a third of a second.
class PageWriters {
public:
    /// Made on the main thread while the renderer's context is current, which it leaves current. The
    /// first context is made at once, the rest on a thread of their own. Makes none where the driver will
    /// not share, and then writes nothing, now or later.
    PageWriters(SDL_Window* window, const PageCalls& calls, int count);
    ~PageWriters();
    PageWriters(const PageWriters&) = delete;
    PageWriters& operator=(const PageWriters&) = delete;

    /// Writes a page into the texture `name` on the calling thread, once a context is free, and returns
    /// when any context can draw from it. False where nothing was written.
    bool write(GLuint name, Vec2i size, std::span<const std::uint8_t> rgba, const std::vector<TexelRows>& copies);
    /// Lets go of every free context. Each holds MiB of the driver's own though it never draws, and the
    /// pages that come after the launch's are few.
    void letAllGo();
    /// Makes one context again where none is left, on the main thread with the renderer's context
    /// current, which it leaves current. A few milliseconds, against tens for writing a large page there.
    void keepOneReady();

private:
    /// A context that shares its textures with the current one, or null; leaves `current` current.
    SDL_GLContext madeBeside(SDL_GLContext current);
    /// Makes a context free for the next page.
    void add(SDL_GLContext context);

    SDL_Window* _window;
    const PageCalls& _calls;
    /// Whether the driver made a shared context when asked first; if not, it is asked no more.
    bool _canShare = false;
    std::mutex _mutex;
    std::condition_variable _freed;
    /// Guarded by `_mutex`, as is `_free`.
    std::vector<SDL_GLContext> _all;
    std::vector<SDL_GLContext> _free;
    std::thread _making;
};

} // namespace lk::sdl
