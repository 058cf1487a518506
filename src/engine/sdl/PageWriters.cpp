/*
 * Fills OpenGL textures with pages or with single-channel coverage, and keeps a pool of shared
 * contexts in which other threads can write the pages. write() takes a context from _free, makes
 * it current on its own thread, and gives it back through add(), which wakes a waiting writer. A
 * context in _all but not in _free is in use or still held by the thread that makes them. When
 * _all is empty, write() returns false and the caller must hand the page over itself.
 */
#include "engine/sdl/PageWriters.h"

#include <algorithm>
#include <utility>

namespace lk::sdl {

PageCalls::PageCalls()
    : bindTexture(glCall<decltype(bindTexture)>("glBindTexture")),
      getIntegerv(glCall<decltype(getIntegerv)>("glGetIntegerv")),
      texStorage2D(glCall<decltype(texStorage2D)>("glTexStorage2D")),
      pixelStorei(glCall<decltype(pixelStorei)>("glPixelStorei")),
      texSubImage2D(glCall<decltype(texSubImage2D)>("glTexSubImage2D")),
      texParameterf(glCall<decltype(texParameterf)>("glTexParameterf")),
      texParameteri(glCall<decltype(texParameteri)>("glTexParameteri")), finish(glCall<decltype(finish)>("glFinish")) {}

bool PageCalls::isComplete() const {
    return bindTexture && getIntegerv && texStorage2D && pixelStorei && texSubImage2D && texParameterf &&
           texParameteri && finish;
}

GLuint PageCalls::boundTexture() const {
    GLint name = 0;
    getIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return static_cast<GLuint>(name);
}

void PageCalls::write(GLuint name, Vec2i size, std::span<const std::uint8_t> rgba,
                      const std::vector<TexelRows>& copies) const {
    bindTexture(GL_TEXTURE_2D, name);
    // Level 0 is the page itself and copies[i] is level i + 1, so three copies make 4 levels. The
    // storage cannot be resized afterwards, so each copy must have the size OpenGL gives its
    // level: half the one before, rounded down, but at least 1.
    const auto levels = static_cast<GLsizei>(copies.size() + 1);
    texStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    // These settings belong to the context, where other uploads may have changed them, so they are
    // set again each time.
    pixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    pixelStorei(GL_UNPACK_ALIGNMENT, 4);
    texSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (GLint level = 1; level < levels; ++level) {
        const TexelRows& copy = copies[level - 1];
        texSubImage2D(GL_TEXTURE_2D, level, 0, 0, copy.size.x, copy.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                      copy.rgba.data());
    }
    texParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<float>(levels - 1));
    if (levels > 1) {
        // Art drawn at a quarter of its size would use level 2; with the bias it uses 1.5, an even
        // blend of levels 1 and 2.
        constexpr float kSharpening = -0.5F; // in halvings
        texParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        texParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kSharpening);
    }
}

// An alpha texture, not a red one: without shaders, the fixed pipeline takes a red texture's alpha from
// the vertex alone, whatever the swizzle, and an alpha texture's colour from the vertex. With shaders, an
// alpha texture reads as black unless its colour is swizzled to white.
void PageCalls::writeAlpha(GLuint name, Vec2i size, std::span<const std::uint8_t> alpha) const {
    bindTexture(GL_TEXTURE_2D, name);
    texStorage2D(GL_TEXTURE_2D, 1, GL_ALPHA8, size.x, size.y);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        texParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    texParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ALPHA);
    updateAlpha(RectInt::between({0, 0}, size), alpha);
}

void PageCalls::updateAlpha(const RectInt& area, std::span<const std::uint8_t> alpha) const {
    pixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Rows of single bytes come without padding: at an alignment of 4, a row 13 texels wide would
    // be read as 16 bytes.
    pixelStorei(GL_UNPACK_ALIGNMENT, 1);
    texSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
}

PageWriters::PageWriters(SDL_Window* window, const PageCalls& calls, int count) : _window(window), _calls(calls) {
    SDL_GLContext drawing = SDL_GL_GetCurrentContext();
    if (!drawing || !calls.isComplete() || count < 1)
        return;
    SDL_GLContext first = madeBeside(drawing);
    if (!first)
        return;
    _canShare = true;
    // Listed before it is free, so that an early write() waits for it instead of returning false.
    _all.push_back(first);
    // Each context takes milliseconds to make, so the others are made beside the start-up, each sharing
    // with the one before and so with the renderer's.
    _making = std::thread([this, first, count] {
        SDL_GL_MakeCurrent(_window, first);
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
        SDL_GLContext current = first;
        for (int made = 1; made < count; ++made) {
            SDL_GLContext context = SDL_GL_CreateContext(_window);
            if (!context)
                break;
            // Creating a context made it current in place of the one before, which another thread
            // can now take. With a count of 4, three are added here and the last one below, once
            // it is no longer current.
            add(std::exchange(current, context));
        }
        SDL_GL_MakeCurrent(_window, nullptr);
        SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
        add(current);
    });
}

PageWriters::~PageWriters() {
    if (_making.joinable())
        _making.join();
    for (SDL_GLContext context : _all)
        SDL_GL_DeleteContext(context);
}

SDL_GLContext PageWriters::madeBeside(SDL_GLContext current) {
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext made = SDL_GL_CreateContext(_window); // and makes it current
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(_window, current);
    return made;
}

void PageWriters::letAllGo() {
    if (_making.joinable())
        _making.join();
    const std::lock_guard lock(_mutex);
    // A context in use stays in _all and comes back through add(). If none is left, write()
    // returns false until keepOneReady() makes one.
    for (SDL_GLContext context : _free) {
        std::erase(_all, context);
        SDL_GL_DeleteContext(context);
    }
    _free.clear();
}

void PageWriters::keepOneReady() {
    if (!_canShare)
        return;
    {
        // The lock ends before add(), which takes the same mutex.
        const std::lock_guard lock(_mutex);
        if (!_all.empty())
            return;
    }
    if (SDL_GLContext drawing = SDL_GL_GetCurrentContext())
        if (SDL_GLContext context = madeBeside(drawing))
            add(context);
}

void PageWriters::add(SDL_GLContext context) {
    {
        const std::lock_guard lock(_mutex);
        if (std::ranges::find(_all, context) == _all.end())
            _all.push_back(context);
        _free.push_back(context);
    }
    _freed.notify_one();
}

bool PageWriters::write(GLuint name, Vec2i size, std::span<const std::uint8_t> rgba,
                        const std::vector<TexelRows>& copies) {
    SDL_GLContext context = nullptr;
    {
        std::unique_lock lock(_mutex);
        // With no context to come back, the wait below might never end.
        if (_all.empty())
            return false;
        _freed.wait(lock, [this] { return !_free.empty(); });
        context = _free.back();
        _free.pop_back();
    }
    const bool isWritten = SDL_GL_MakeCurrent(_window, context) == 0;
    if (isWritten) {
        _calls.write(name, size, rgba, copies);
        // A texture left bound here would keep its memory even after the renderer deletes it.
        _calls.bindTexture(GL_TEXTURE_2D, 0);
        // Done, not only queued, before another context may draw from it.
        _calls.finish();
        // A context can be current on only one thread at a time, so it is released before add()
        // offers it to another.
        SDL_GL_MakeCurrent(_window, nullptr);
    }
    add(context);
    return isWritten;
}

} // namespace lk::sdl
