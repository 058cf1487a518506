#include "engine/sdl/Windowed.h"

#include "engine/core/Engine.h"
#include "engine/graphics/Damage.h"
#include "engine/sdl/InputTranslator.h"
#include "engine/sdl/Process.h"
#include "engine/sdl/WindowPlatform.h"
#include "engine/services/Assets.h"

#include <cstdio>

namespace lk::sdl {
namespace {

/// For measuring: where LANTERN_FRAME_RATES names a file, about once a second a line is added to it with
/// the frames presented a second since the line before. A second in which none was presented adds none.
class FrameRates {
public:
    FrameRates() {
        if (const char* path = std::getenv("LANTERN_FRAME_RATES"); path && *path)
            _file.reset(std::fopen(path, "a"));
    }

    void presented() {
        if (!_file)
            return;
        ++_frames;
        const auto now = std::chrono::steady_clock::now();
        const std::chrono::duration<double> elapsed = now - _since;
        if (elapsed.count() < 1)
            return;
        if (_since != std::chrono::steady_clock::time_point())
            std::fprintf(_file.get(), "%.2f\n", _frames / elapsed.count());
        std::fflush(_file.get());
        _frames = 0;
        _since = now;
    }

private:
    std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })> _file;
    int _frames = 0;
    std::chrono::steady_clock::time_point _since;
};

/// Drives an engine at sixty frames a second while its window is on the screen, and sleeps while not.
/// A frame draws only where its picture differs from the last one, and shows nothing new when it
/// is the same, unless the window has asked to be drawn again.
class FrameLoop {
public:
    FrameLoop(WindowPlatform& platform, Engine& engine)
        : _platform(platform), _engine(engine), _translator(platform.window()) {}

    void run() {
        _platform.window().show();
        takeEvents();
        draw(); // the first step may be long, and the loading art should be up by then
        _platform.audio().resume();

        while (!_engine.isQuitting()) {
            if (isVisible())
                runFrame();
            else
                sleepWhileAway();
            takeEvents();
        }
        pause();
    }

private:
    using Clock = std::chrono::steady_clock;

    bool isVisible() const { return _platform.window().isOnScreen() && !_isInBackground; }

    void runFrame() {
        _engine.step();
        _platform.reminders().handOver();
        draw();

        // A late frame moves the schedule rather than making the next ones hurry. While files are still
        // being loaded the next frame starts at once, so that loading is not held to the frame rate.
        constexpr auto kFrame = duration_cast<Clock::duration>(std::chrono::duration<double>(Engine::kFrameSeconds));
        _nextFrameAt = std::max(_nextFrameAt + kFrame, Clock::now());
        if (!_engine.assets().isLoading())
            std::this_thread::sleep_until(_nextFrameAt);
    }

    void draw() {
        _engine.draw(_list);
        if (_platform.renderer().hasLostPicture())
            _damage.forget();
        _damage.compare(_list, _platform.window().stage().size());
        if (!_damage.areas().empty())
            _platform.renderer().present(_list, _damage.areas(), _damage.groundAreas());
        else if (_mustPresent)
            _platform.renderer().presentAgain();
        else
            return;
        _mustPresent = false;
        _frameRates.presented();
    }

    void pause() {
        _engine.pause();
        _translator.forgetFingers();
        _platform.reminders().handOver();
        _platform.audio().suspend();
    }

    void sleepWhileAway() {
        pause();
        SDL_Event event;
        while (!isVisible() && !_engine.isQuitting() && SDL_WaitEvent(&event))
            follow(event);
        if (_engine.isQuitting())
            return;
        _platform.audio().resume();
        _engine.resume();
    }

    void takeEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            follow(event);
            if (const auto input = _translator.translate(event))
                _engine.input().post(*input);
        }
    }

    void follow(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: _engine.quit(); break;
        case SDL_APP_WILLENTERBACKGROUND: _isInBackground = true; break;
        case SDL_APP_DIDENTERFOREGROUND: _isInBackground = false; break;
        case SDL_RENDER_TARGETS_RESET: _damage.forget(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                _platform.renderer().windowResized();
            _mustPresent = _mustPresent || isAskingToBeDrawn(event.window.event);
            break;
        }
    }

    /// What uncovers, restores or resizes the window, or may leave it without its picture.
    static bool isAskingToBeDrawn(Uint8 windowEvent) {
        switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return true;
        default: return false;
        }
    }

    WindowPlatform& _platform;
    Engine& _engine;
    InputTranslator _translator;
    DrawList _list;
    Damage _damage;
    bool _mustPresent = true;
    FrameRates _frameRates;
    Clock::time_point _nextFrameAt;
    bool _isInBackground = false;
};

void play(const WindowedGame& game) {
    WindowPlatform platform(game.name, game.title);
    const QuitOnSignal signals;
    Engine engine(platform);
    const std::unique_ptr<Object> running = game.start();
    FrameLoop(platform, engine).run();
}

} // namespace
} // namespace lk::sdl

int lk::runWindowed(const WindowedGame& game) {
    sdl::takeOverSignals();
    try {
        sdl::play(game);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        logError(error.what());
        sdl::showBriefly(game.title, error.what());
        return EXIT_FAILURE;
    }
}
