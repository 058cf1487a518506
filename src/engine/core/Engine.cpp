/*
 * Owns the services, the world and the interface, and drives them one frame at a time through
 * `step`, while `draw` only fills a list from their present state. A step goes from clock and
 * input through loading, updates and tweens to the commit, and frees discarded objects last. One
 * engine at a time is reachable through `engine()`.
 */
#include "engine/core/Engine.h"

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/graphics/DrawList.h"
#include "engine/gui/Root.h"
#include "engine/services/Assets.h"
#include "engine/services/Preferences.h"
#include "engine/services/RewardedAds.h"
#include "engine/world/World.h"

#include <cassert>

namespace lk {
namespace {
Engine* current = nullptr;
}

Engine& engine() {
    assert(current);
    return *current;
}

Engine::Engine(Platform& platform)
    : _platform(platform), _screen(platform.screen()), _startedAt(platform.realSeconds()), _lastFrameAt(_startedAt) {
    assert(!current);
    // Set before the services are made, so that their constructors can call `engine()`; the catch
    // clears it because no destructor runs for a half-made engine.
    current = this;
    try {
        _input = std::make_unique<Input>();
        _random = std::make_unique<Random>(platform.randomSeed());
        _tweens = std::make_unique<Tweens>();
        _assets = std::make_unique<Assets>(platform);
        _preferences = std::make_unique<Preferences>(platform.dataFolder() + "/preferences.json");
        _world = std::make_unique<World>();
        _ui = std::make_unique<gui::Root>();
        _ads = std::make_unique<RewardedAds>();
    } catch (...) {
        current = nullptr;
        throw;
    }
}

Engine::~Engine() {
    // Nodes and widgets may still reach the engine as they go.
    _destroyed.clear();
    _ads.reset();
    _ui.reset();
    _world.reset();
    current = nullptr;
}

void Engine::step() {
    advanceClock();
    _screen = _platform.screen();

    _input->beginFrame();
    _ads->handleInput();
    _ui->handleInput();
    // The interface handles input first, and the world gets a test for the points it covers.
    _world->handleInput([this](Vec2 point) { return _ui->covers(point); });

    _assets->completeLoads();
    _world->loadRequestedScenes();
    onUpdate.dispatch();
    _ui->update();
    _tweens->advance(_deltaTime);
    _world->reportContacts();
    onLateUpdate.dispatch();
    _ui->lateUpdate();

    onCommit.dispatch();
    // Destructors may hand over further objects through `freeLater`. Each round empties a detached
    // list while newcomers gather in a fresh one, until none are left.
    while (!_destroyed.empty())
        std::exchange(_destroyed, {}).clear();
}

void Engine::draw(DrawList& list) {
    list.begin(_screen.size, _world->camera().backgroundColor);
    _world->draw(list);
    _ui->draw(list);
}

void Engine::pause() {
    if (std::exchange(_isPaused, true))
        return;
    _input->releaseAll();
    onPaused.dispatch();
    // Commits what the `onPaused` listeners have just changed without waiting for another step.
    onCommit.dispatch();
}

void Engine::resume() {
    if (std::exchange(_isPaused, false))
        onFocusGained.dispatch();
}

void Engine::freeLater(std::unique_ptr<Object> object) {
    _destroyed.push_back(std::move(object));
}

void Engine::advanceClock() {
    const double now = _platform.realSeconds();
    // After a stall the time beyond the limit is lost, not caught up later, because `_lastFrameAt`
    // has already moved to now.
    const double elapsed = std::min(now - std::exchange(_lastFrameAt, now), kLongestFrameSeconds);
    _deltaTime = static_cast<float>(elapsed);
    _time += elapsed;
}

} // namespace lk
