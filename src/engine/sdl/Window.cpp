#include "engine/sdl/Window.h"

#include "engine/services/Files.h"

#include <png.h>

namespace lk::sdl {
namespace {

constexpr Vec2 kDesignSize{640, 960};
constexpr Vec2i kSmallestSize{240, 360};

/// The design's shape, as large as fits with room to spare for a title bar.
Vec2i firstSize() {
    constexpr float kShareOfDisplay = 0.9F;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return kDesignSize;
    const Vec2 fit = Vec2(usable.w, usable.h) / kDesignSize;
    return kDesignSize * std::min(fit.x, fit.y * kShareOfDisplay);
}

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

Surface loadPng(const std::string& path) {
    const std::string bytes = readFile(path);
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        image.format = PNG_FORMAT_RGBA;
        Surface surface(
            required(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height),
                                                    32, SDL_PIXELFORMAT_RGBA32),
                     "Cannot hold " + path));
        if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr))
            return surface;
    }
    throw FatalError(path + " is damaged: " + image.message);
}

bool isInvisible(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

} // namespace

Display::Display(const std::string& programTitle) {
    // X11 comes first because only there does a window learn that it has been minimised.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_APP_NAME, programTitle.c_str());
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || isInvisible(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        throw FatalError("There is no display to open the window on. Check DISPLAY or WAYLAND_DISPLAY.");
    }
    SDL_StopTextInput(); // or an input method would take the Escape key
}

Display::~Display() {
    SDL_Quit();
}

Window::Window(const std::string& title, const std::string& iconPath) {
    const Surface icon = loadPng(iconPath);
    const Vec2i size = firstSize();
    constexpr Uint32 kFlags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Nothing is drawn with depth. Without a depth buffer a software OpenGL may fill a quad that lies square
    // on the screen as one rectangle instead of two triangles, which shades each pixel once.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // Made for OpenGL at once, it need not be made again when the renderer turns out to use it.
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   kFlags | SDL_WINDOW_OPENGL));
    if (!_window)
        _window.reset(required(
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, kFlags),
            "The display refused the window"));
    SDL_SetWindowMinimumSize(handle(), kSmallestSize.x, kSmallestSize.y);
    SDL_SetWindowIcon(handle(), icon.get());
}

bool Window::isOnScreen() const {
    return (SDL_GetWindowFlags(handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(handle()), &mode) == 0 ? mode.refresh_rate : 0;
}

Vec2i Window::sizeInPixels() const {
    Vec2i size;
    SDL_GetWindowSizeInPixels(handle(), &size.x, &size.y);
    return size;
}

Vec2 Window::sizeInPoints() const {
    Vec2i size;
    SDL_GetWindowSize(handle(), &size.x, &size.y);
    return size;
}

RectInt Window::stage() const {
    const Vec2i size = sizeInPixels();
    const int width = std::max(1, std::min(size.x, size.y * 3 / 4));
    return {(size.x - width) / 2, 0, width, std::max(1, size.y)};
}

Vec2 Window::toStage(Vec2 point) const {
    return point * Vec2(sizeInPixels()) / sizeInPoints() - Vec2(stage().min());
}

} // namespace lk::sdl
