#include "engine/sdl/WindowPlatform.h"

#include "engine/graphics/Atlas.h"
#include "engine/services/Files.h"

#include <malloc.h>

#include <cstring>
#include <ctime>
#include <random>

namespace lk::sdl {
namespace {

/// Pages are decoded for the display and dropped once it has them: tens of mebibytes that the heap
/// would otherwise keep after the first was freed, since the C library raises its bar for giving
/// large blocks back each time it does. A fixed bar sends them back for good.
///
/// Fixing that bar also fixes, at 128 KiB, how much free room the top of the heap may keep. The software
/// renderer takes and frees mebibytes of scratch at the top of the heap in every busy frame, so the heap
/// was shrunk and grown again dozens of times a frame, faulting its pages in anew each time: up to half
/// of the main thread's time in a busy room. Room for the busiest frame's scratch now stays.
void returnLargeBlocks() {
    constexpr int kLargeBlock = 1 << 20;
    constexpr int kFrameScratch = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kFrameScratch);
}

} // namespace

WindowPlatform::WindowPlatform(const std::string& name, const std::string& title)
    : _assetFolder(programFolder() + "/assets"), _display(title), _dataFolder(name), _audio(_assetFolder + "/audio"),
      _reminders(_dataFolder.path(), title, iconPath()), _window(title, iconPath()), _renderer(_window) {
    returnLargeBlocks();
}

double WindowPlatform::realSeconds() const {
    timespec now;
    clock_gettime(CLOCK_BOOTTIME, &now); // counts the time that the machine sleeps too
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::int64_t WindowPlatform::unixSeconds() const {
    return std::time(nullptr);
}

std::uint64_t WindowPlatform::randomSeed() const {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

Screen WindowPlatform::screen() const {
    const Vec2 size = _window.stage().size();
    return {size, Rect::between({0, 0}, size)};
}

std::string WindowPlatform::language() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) {
            std::string code(value, std::strcspn(value, "_-.@:"));
            std::ranges::transform(code, code.begin(), &SDL_tolower);
            return code;
        }
    return "en";
}

void WindowPlatform::prepareToDraw(const Atlas& atlas) {
    _renderer.prepare(atlas.pages());
}

} // namespace lk::sdl
