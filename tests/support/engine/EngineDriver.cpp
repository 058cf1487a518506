/*
 * Runs an engine on a platform whose clock is moved on by step(), so tests wait in virtual time.
 * Each input call posts one event and steps one frame, and taps and drags are put together from
 * these calls. Logged errors gather in _errors and become test failures when the driver goes.
 */
#include "support/engine/EngineDriver.h"

#include "engine/core/Input.h"
#include "engine/graphics/DrawList.h"

#include <gtest/gtest.h>

namespace lk {

using Kind = InputEvent::Kind;

EngineDriver::EngineDriver(HeadlessPlatform::Settings settings)
    : _log([this](LogLevel level, std::string_view message) {
          // _errors and _log are declared before the platform and the engine, so errors logged
          // while those are being built are caught as well.
          if (level == LogLevel::Error)
              _errors.emplace_back(message);
      }),
      _platform(std::move(settings)) {
    if (_platform.settings.dataFolder.empty())
        _platform.settings.dataFolder = _dataFolder.path();
    restartEngine();
}

EngineDriver::~EngineDriver() {
    for (const std::string& error : _errors)
        ADD_FAILURE() << "logged error: " << error;
}

void EngineDriver::restartEngine() {
    // Only the engine is replaced; the platform stays, and with it the clock and the data folder.
    _engine.emplace(_platform);
}

void EngineDriver::step(int frames) {
    // A hair over, so that thirty frames never add up to just under half a second.
    constexpr double kFrame = Engine::kFrameSeconds + 1e-8;
    for (int i = 0; i < frames; ++i) {
        _platform.passTime(kFrame);
        _engine->step();
    }
}

void EngineDriver::run(double seconds) {
    step(roundHalfEven(seconds / Engine::kFrameSeconds));
}

bool EngineDriver::runUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = _platform.realSeconds() + seconds;
    // The condition is tested before the deadline, so one that comes true in the last frame still
    // counts, and with zero seconds it is tested once without a step.
    while (!condition()) {
        if (_platform.realSeconds() >= deadline)
            return false;
        step();
    }
    return true;
}

void EngineDriver::press(Vec2 point, int pointer) {
    _engine->input().post({Kind::Down, point, pointer});
    step();
}

void EngineDriver::moveTo(Vec2 point, int pointer) {
    _engine->input().post({Kind::Move, point, pointer});
    step();
}

void EngineDriver::release(int pointer) {
    _engine->input().post({Kind::Up, _engine->input().pointers().at(pointer).position, pointer});
    step();
}

void EngineDriver::scroll(Vec2 point, float notches) {
    _engine->input().post({Kind::Wheel, point, 0, notches});
    step();
}

void EngineDriver::pressBack() {
    _engine->input().post({Kind::Back});
    step();
}

void EngineDriver::tapAt(Vec2 point) {
    press(point);
    release();
}

void EngineDriver::drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    // With 8 frames the moves reach 1/8, 2/8 and so on up to exactly `to`; press and release bring
    // the whole drag to ten frames.
    for (int i = 1; i <= frames; ++i)
        moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    release();
}

Picture EngineDriver::picture() {
    DrawList list;
    _engine->draw(list);
    return {list, _engine->screen().size};
}

} // namespace lk
