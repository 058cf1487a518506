#pragma once

namespace lk {

/// Keeps SfxService's two switches in the preferences; both are on until the player says otherwise.
class PlayerSettingsModel {
public:
    void loadSettings();
    void saveSettings();
};

} // namespace lk
