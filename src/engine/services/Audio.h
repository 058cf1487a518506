#pragma once

#include <string_view>

namespace lk {

/// Sounds and music by name. An unknown name plays nothing.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void playSound(std::string_view name) = 0;
    /// Loops the playlist from its start, in place of whatever that controller was playing.
    virtual void startPlaylist(std::string_view controller, std::string_view playlist) = 0;
    virtual void stopPlaylist(std::string_view controller) = 0;
};

} // namespace lk
