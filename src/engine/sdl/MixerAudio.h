#pragma once

#include "engine/services/Audio.h"

#include <future>
#include <memory>
#include <set>
#include <string>

namespace lk::sdl {

/// Plays NAME.ogg of the audio folder: effects decoded on first use, and one looping tune at a time. It
/// starts suspended. With no sound device it plays nothing.
class MixerAudio : public Audio {
public:
    /// Checks every file against the folder's index on a thread of its own. A bad one makes the first
    /// call that needs the files, resume() at the latest, throw a FatalError that names it.
    explicit MixerAudio(std::string folder);
    ~MixerAudio() override;

    void playSound(std::string_view name) override;
    void startPlaylist(std::string_view controller, std::string_view playlist) override;
    void stopPlaylist(std::string_view controller) override;

    /// Gives the sound device back, since even mixing silence keeps the processor awake.
    void suspend();
    /// Takes the tune up where it was.
    void resume();

private:
    struct Device;

    using Names = std::set<std::string, std::less<>>;

    std::string pathOf(std::string_view name) const;
    const Names& names();
    void playTune();

    std::string _folder;
    /// Under way until the checked names are first needed.
    std::future<Names> _checking;
    Names _names;
    std::unique_ptr<Device> _device;
    std::string _tune;
    double _tuneSeconds = 0;
};

} // namespace lk::sdl
