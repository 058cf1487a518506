#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/Picture.h"
#include "support/engine/TemporaryFolder.h"

#include <optional>

namespace lk {

/// An engine on virtual time with a data folder of its own, and the hands of a player. Any error that
/// is logged and not taken with takeErrors() fails the running test.
class EngineDriver {
public:
    explicit EngineDriver(HeadlessPlatform::Settings settings = {});
    virtual ~EngineDriver();

    /// A new engine on the same machine. Whatever ran on the old one must be gone.
    void restartEngine();

    void step(int frames = 1);
    void run(double seconds);
    /// Steps until `condition` holds; false if it still does not after `seconds`.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double seconds = 10);

    // Each takes one frame; points are screen pixels.
    void press(Vec2 point, int pointer = 0);
    void moveTo(Vec2 point, int pointer = 0);
    void release(int pointer = 0);
    void scroll(Vec2 point, float notches);
    void pressBack();

    void tapAt(Vec2 point);
    void drag(Vec2 from, Vec2 to, int frames = 8);

    /// The current frame, as the window would show it.
    Picture picture();
    void savePicture(const std::string& pngPath) { picture().savePng(pngPath); }

    std::vector<std::string> takeErrors() { return std::exchange(_errors, {}); }
    HeadlessPlatform& platform() { return _platform; }

private:
    TemporaryFolder _dataFolder;
    std::vector<std::string> _errors;
    LogRedirect _log;
    HeadlessPlatform _platform;
    std::optional<Engine> _engine;
};

} // namespace lk
