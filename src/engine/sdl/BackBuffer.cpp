/*
 * Shows chosen parts of an SDL window's OpenGL back buffer by copying them to the front through
 * GLX, without a full swap. ofSoftwareRenderer() returns an object only for an X11 window whose
 * OpenGL renders on the processor and offers the copy call, and null otherwise. show() relies on
 * the recorded size, so fitWindow() must run once fits() turns false.
 */
#include "engine/sdl/BackBuffer.h"

#include <SDL_syswm.h> // last, for Xlib's macros

#include <string_view>

namespace lk::sdl {
namespace {

// The few calls and values of GLX that are needed, as its extensions define them.
using QueryExtensionsString = const char* (*)(Display* display, int screen);
using QueryCurrentRendererInteger = int (*)(int attribute, unsigned int* value);
using CopySubBuffer = void (*)(Display* display, XID drawable, int x, int y, int width, int height);
constexpr int kRendererAccelerated = 0x8186;

/// Whether `name` is one of the words of `names`, which are separated by spaces.
bool isListed(std::string_view names, std::string_view name) {
    // Compares whole words, since a plain search would also find a name that merely begins a
    // longer one. The last word has no space after it, so its end is the end of the text.
    for (std::size_t start = 0; start < names.size();) {
        const std::size_t end = std::min(names.find(' ', start), names.size());
        if (names.substr(start, end - start) == name)
            return true;
        start = end + 1;
    }
    return false;
}

Vec2i drawableSize(SDL_Window* window) {
    Vec2i size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

bool rendersOnProcessor(std::string_view extensions) {
    const auto query = glCall<QueryCurrentRendererInteger>("glXQueryCurrentRendererIntegerMESA");
    // Starts as accelerated, so a query that fails never counts as rendering on the processor.
    unsigned int isAccelerated = 1;
    return isListed(extensions, "GLX_MESA_query_renderer") && query && query(kRendererAccelerated, &isAccelerated) &&
           isAccelerated == 0;
}

} // namespace

struct BackBuffer::Calls {
    SDL_Window* window;
    Display* display;
    XID drawable;
    CopySubBuffer copySubBuffer;
};

std::unique_ptr<BackBuffer> BackBuffer::ofSoftwareRenderer(SDL_Renderer* renderer, SDL_Window* window) {
    SDL_RendererInfo info;
    SDL_SysWMinfo system;
    // SDL reads this version to know the struct's layout and refuses the call without it.
    SDL_VERSION(&system.version);
    // The X11 members of `system` may be read only after the subsystem check.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
        !SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        return nullptr;
    Display* display = system.info.x11.display;
    const auto queryExtensions = glCall<QueryExtensionsString>("glXQueryExtensionsString");
    const char* extensions = queryExtensions ? queryExtensions(display, DefaultScreen(display)) : nullptr;
    const auto copySubBuffer = glCall<CopySubBuffer>("glXCopySubBufferMESA");
    if (!extensions || !isListed(extensions, "GLX_MESA_copy_sub_buffer") || !copySubBuffer ||
        !rendersOnProcessor(extensions))
        return nullptr;
    return std::unique_ptr<BackBuffer>(
        new BackBuffer(std::make_unique<Calls>(Calls{window, display, system.info.x11.window, copySubBuffer})));
}

BackBuffer::BackBuffer(std::unique_ptr<Calls> calls) : _calls(std::move(calls)), _size(drawableSize(_calls->window)) {
    // which the OpenGL took when SDL made its context current
}

// Defined here, where Calls is complete, as its unique_ptr needs.
BackBuffer::~BackBuffer() = default;

bool BackBuffer::fits() const {
    return _size == drawableSize(_calls->window);
}

void BackBuffer::fitWindow() {
    // The swap comes first, so that the size recorded is the one the window has after it.
    SDL_GL_SwapWindow(_calls->window);
    _size = drawableSize(_calls->window);
}

// In a buffer 600 high, rows 100 to 150 from the top start at 600 - 150 = 450 from the bottom.
// Areas wholly outside the buffer copy nothing.
void BackBuffer::show(const RectInt& area) const {
    const RectInt inside = area.intersection(RectInt::between({0, 0}, _size));
    if (inside.width == 0 || inside.height == 0)
        return;
    // GLX counts rows from the bottom.
    _calls->copySubBuffer(_calls->display, _calls->drawable, inside.x, _size.y - inside.yMax(), inside.width,
                          inside.height);
}

} // namespace lk::sdl
