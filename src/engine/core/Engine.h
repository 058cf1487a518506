#pragma once

#include "engine/core/Platform.h"
#include "engine/core/Signal.h"

namespace lk {

class Assets;
class DrawList;
class Input;
class Preferences;
class Random;
class RewardedAds;
class Tweens;
class World;
namespace gui {
class Root;
}

/// The frame loop and the systems that it runs. One exists at a time, reached through engine(); it
/// must outlive the game that runs on it. The back end posts input, then calls step() and draw().
class Engine {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    /// After a stall the world takes one modest step instead of leaping.
    static constexpr double kLongestFrameSeconds = 0.1;

    explicit Engine(Platform& platform);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Input, load completions, updates, tweens, late updates, the commit, freeing the destroyed.
    void step();
    void draw(DrawList& list);

    /// The game has left the screen, or is about to exit. What the listeners write is committed.
    void pause();
    void resume();

    /// Asks the back end to pause and exit after this frame.
    void quit() { _isQuitting = true; }
    bool isQuitting() const { return _isQuitting; }

    /// Frees an object at the end of the frame, when none of its handlers can be running.
    void freeLater(std::unique_ptr<Object> object);

    /// The sum of the frame times: stands still while paused, and within a frame.
    double time() const { return _time; }
    float deltaTime() const { return _deltaTime; }
    /// Real seconds since start-up.
    double realTime() const { return _platform.realSeconds() - _startedAt; }
    const Screen& screen() const { return _screen; }

    Platform& platform() { return _platform; }
    Input& input() { return *_input; }
    Random& random() { return *_random; }
    Tweens& tweens() { return *_tweens; }
    Assets& assets() { return *_assets; }
    Preferences& preferences() { return *_preferences; }
    World& world() { return *_world; }
    gui::Root& ui() { return *_ui; }
    RewardedAds& ads() { return *_ads; }

    Signal<> onUpdate;
    Signal<> onLateUpdate;
    /// The frame's changes are complete: make them durable.
    Signal<> onCommit;
    Signal<> onPaused;
    Signal<> onFocusGained;

private:
    void advanceClock();

    Platform& _platform;
    Screen _screen;
    double _startedAt;
    double _lastFrameAt;
    double _time = 0;
    float _deltaTime = 0;
    bool _isPaused = false;
    bool _isQuitting = false;

    std::unique_ptr<Input> _input;
    std::unique_ptr<Random> _random;
    std::unique_ptr<Tweens> _tweens;
    std::unique_ptr<Assets> _assets;
    std::unique_ptr<Preferences> _preferences;
    std::unique_ptr<World> _world;
    std::unique_ptr<gui::Root> _ui;
    std::unique_ptr<RewardedAds> _ads;
    std::vector<std::unique_ptr<Object>> _destroyed;
};

Engine& engine();

} // namespace lk
