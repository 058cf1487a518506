#pragma once

#include "engine/core/Platform.h"
#include "engine/services/Audio.h"
#include "engine/services/Reminders.h"

#include <vector>

namespace lk {

/// Keeps what would have been heard.
class RecordedAudio : public Audio {
public:
    void playSound(std::string_view name) override { sounds.emplace_back(name); }
    void startPlaylist(std::string_view, std::string_view name) override {
        playlist = name;
        ++playlistStarts;
    }
    void stopPlaylist(std::string_view) override { playlist.clear(); }

    std::vector<std::string> sounds;
    std::string playlist;
    int playlistStarts = 0;
};

/// Keeps the reminders that would arrive.
class RecordedReminders : public Reminders {
public:
    void schedule(const Reminder& reminder) override { pending.push_back(reminder); }
    void cancelAll() override { pending.clear(); }

    std::vector<Reminder> pending;
};

/// A platform with no window, whose clocks move only when told to. It can outlive several engines in
/// turn, as a machine outlives the runs of a game.
class HeadlessPlatform : public Platform {
public:
    struct Settings {
        Screen screen;
        std::string language = "en";
        std::uint64_t seed = 1;
        std::string dataFolder;
        /// Empty for the one beside the program.
        std::string assetFolder;
    };

    explicit HeadlessPlatform(Settings settings) : settings(std::move(settings)) {}

    void passTime(double seconds) { _realSeconds += seconds; }
    /// Sets the wall clock forward or back; no real time passes.
    void shiftWallClock(std::int64_t seconds) { _unixStart += seconds; }

    double realSeconds() const override { return _realSeconds; }
    std::int64_t unixSeconds() const override { return _unixStart + static_cast<std::int64_t>(_realSeconds); }
    std::uint64_t randomSeed() const override { return settings.seed; }
    Screen screen() const override { return settings.screen; }
    std::string language() const override { return settings.language; }
    std::string assetFolder() const override;
    std::string dataFolder() const override { return settings.dataFolder; }
    RecordedAudio& audio() override { return _audio; }
    RecordedReminders& reminders() override { return _reminders; }

    Settings settings;

private:
    double _realSeconds = 0;
    std::int64_t _unixStart = 1'800'000'000;
    RecordedAudio _audio;
    RecordedReminders _reminders;
};

} // namespace lk
