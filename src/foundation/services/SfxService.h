#pragma once

#include <string>

namespace lk {

/// Sound effects and the background music, under the player's two switches. The playlist's name is
/// kept while the music is off, so that switching it on again plays the right one.
class SfxService {
public:
    SfxService() = delete;

    static constexpr const char* SFX_TOUCH = "touch";
    static constexpr const char* SFX_COOKED = "cooked";
    static constexpr const char* SFX_COOKING = "cooking";
    static constexpr const char* SFX_COOKING_TURBO = "cooking-t";
    static constexpr const char* SFX_COIN = "coin";
    static constexpr const char* SFX_HAPPY = "happy";
    static constexpr const char* SFX_GEM = "gem";
    static constexpr const char* SFX_FOOD = "food";
    static constexpr const char* SFX_EQUIP = "equip";
    static constexpr const char* SFX_NEWDAY = "newday";
    static constexpr const char* SFX_BTN = "btn";
    static constexpr const char* SFX_MOLE_SHOWUP = "mole_showup";
    static constexpr const char* SFX_HIT = "hit";
    static constexpr const char* SFX_TIMER = "timer";
    static constexpr const char* SFX_TIMER2 = "timer2";
    static constexpr const char* SFX_WIN = "gem_win";
    static constexpr const char* SFX_LOSE = "gem_lose";
    static constexpr const char* SFX_CORRECT = "wow";
    static constexpr const char* SFX_WRONG = "wrong";
    static constexpr const char* SFX_START = "start";
    static constexpr const char* SFX_TAPPYPLANE_DIE = "tp_die";

    static constexpr const char* BGM_YINGYE = "yingye";
    static constexpr const char* BGM_TURBO = "turbo";
    static constexpr const char* BGM_STORE = "store";
    static constexpr const char* BGM_CONNECT3 = "connect3bgm";
    static constexpr const char* BGM_TAPPYPLANE = "tappyplane";
    static constexpr const char* BGM_NONE = "";
    static constexpr const char* PLAYLIST = "PlaylistController";

    static void playSfx(std::string_view name);
    /// Naming the current playlist does not restart it.
    static void setBgm(std::string_view playlist);
    /// Starts or stops the music to match `musicOn`.
    static void validateByMuted();
    /// Back to how a run of the game begins: both switches on, and silence.
    static void reset();

    static inline bool sfxOn = true;
    static inline bool musicOn = true;

private:
    static inline std::string curBgmList;
};

} // namespace lk
