#pragma once

#include "engine/core/Platform.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Window.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DesktopReminders.h"

namespace lk::sdl {

/// The real machine: its clocks, a window, sound, a data folder and the desktop's notifications.
class WindowPlatform : public Platform {
public:
    /// Throws a FatalError when the game cannot run here.
    WindowPlatform(const std::string& name, const std::string& title);

    double realSeconds() const override;
    std::int64_t unixSeconds() const override;
    std::uint64_t randomSeed() const override;
    Screen screen() const override;
    std::string language() const override;
    std::string assetFolder() const override { return _assetFolder; }
    std::string dataFolder() const override { return _dataFolder.path(); }
    void prepareToDraw(const Atlas& atlas) override;
    MixerAudio& audio() override { return _audio; }
    DesktopReminders& reminders() override { return _reminders; }

    Window& window() { return _window; }
    Renderer& renderer() { return _renderer; }

private:
    std::string iconPath() const { return _assetFolder + "/icon.png"; }

    std::string _assetFolder;
    Display _display;
    DataFolder _dataFolder;
    MixerAudio _audio;
    DesktopReminders _reminders;
    Window _window;
    Renderer _renderer;
};

} // namespace lk::sdl
