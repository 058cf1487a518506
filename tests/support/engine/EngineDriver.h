#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/headless/Picture.h"
#include "support/engine/TemporaryFolder.h"

#include <optional>

namespace lk {

namespace gui {
class Widget;
}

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

    // A path is a widget's name, or "a/b" for a "b" anywhere inside an "a". Of several matches, those on
    // show come first, then the topmost; in a list, the first row.

    /// Null when there is none on the stage.
    gui::Widget* find(std::string_view path) const;
    static gui::Widget* findIn(gui::Widget& scope, std::string_view path);
    /// Why a player could not tap its middle; empty when they could.
    static std::string obstacleTo(gui::Widget& widget);
    /// Whether it is on show, and not in a window that is closing.
    bool sees(std::string_view path) const;
    /// A text's words or a component's title. Fails the test unless it is on show.
    std::string textOf(std::string_view path) const;

    /// Lets windows finish opening and closing, scrolls the widget into view and taps its middle. Fails
    /// the test when it is missing, hidden, disabled or covered.
    EngineDriver& tap(std::string_view path);
    EngineDriver& tap(gui::Widget& widget);
    /// The same, within one row of the topmost list on show.
    EngineDriver& tapInRow(int index, std::string_view path);
    void waitForWindows();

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
