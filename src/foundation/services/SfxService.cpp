/*
 * Plays effects and music through the platform's audio, with the switches and the current playlist
 * held in static state.
 */
#include "foundation/services/SfxService.h"

#include "engine/core/Engine.h"
#include "engine/services/Audio.h"

namespace lk {

void SfxService::playSfx(std::string_view name) {
    if (sfxOn)
        engine().platform().audio().playSound(name);
}

void SfxService::setBgm(std::string_view playlist) {
    if (playlist == curBgmList)
        return;
    // Stored before validateByMuted, which reads it, and even while the music is off.
    curBgmList = playlist;
    validateByMuted();
}

void SfxService::validateByMuted() {
    Audio& audio = engine().platform().audio();
    if (musicOn && !curBgmList.empty())
        audio.startPlaylist(PLAYLIST, curBgmList);
    else
        audio.stopPlaylist(PLAYLIST);
}

void SfxService::reset() {
    sfxOn = true;
    musicOn = true;
    setBgm(BGM_NONE);
}

} // namespace lk
