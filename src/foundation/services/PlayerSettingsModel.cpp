/*
 * Copies the sound switches between the preferences and SfxService's static fields.
 */
#include "foundation/services/PlayerSettingsModel.h"

#include "engine/core/Engine.h"
#include "engine/services/Preferences.h"
#include "foundation/Defines.h"
#include "foundation/services/SfxService.h"

namespace lk {
namespace {
constexpr int kOn = 1;
constexpr int kOff = 0;
} // namespace

void PlayerSettingsModel::loadSettings() {
    const Preferences& preferences = engine().preferences();
    // A missing entry counts as on, and a stored value other than 1 as off.
    SfxService::musicOn = preferences.getInt(Defines::PREFS_MUSIC_ON, kOn) == kOn;
    SfxService::sfxOn = preferences.getInt(Defines::PREFS_SFX_ON, kOn) == kOn;
    // Comes after the switches are read, since it starts or stops the music by them.
    SfxService::validateByMuted();
}

void PlayerSettingsModel::saveSettings() {
    Preferences& preferences = engine().preferences();
    preferences.setInt(Defines::PREFS_MUSIC_ON, SfxService::musicOn ? kOn : kOff);
    preferences.setInt(Defines::PREFS_SFX_ON, SfxService::sfxOn ? kOn : kOff);
}

} // namespace lk
