/*
 * Checks the names of the game's sounds and music against the index of the built audio, which maps
 * a name to the checksum of its recording. Each name must be present, and no two may share a
 * checksum. The driver comes first because the index is found through the engine's assets.
 */
#include "engine/services/Assets.h"
#include "engine/services/Files.h"
#include "foundation/services/SfxService.h"
#include "minigames/connect3/C3Defines.h"
#include "support/engine/EngineDriver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <vector>

namespace lk {
namespace {

/// The mixer plays nothing for a name that it has not loaded, so a sound missing from the build would
/// only be heard as silence.
TEST(Sounds, EveryNameThatTheGamePlaysIsBuilt) {
    EngineDriver driver;
    const auto built = nlohmann::json::parse(readFile(engine().assets().pathOf("Assets/audio/index.json")));
    // The list is kept by hand: a constant added to SfxService or C3Defines is checked only once
    // it is named here. The two arrays below are taken whole.
    std::vector<std::string> names{
        SfxService::SFX_TOUCH,         SfxService::SFX_COOKED,     SfxService::SFX_COOKING,
        SfxService::SFX_COOKING_TURBO, SfxService::SFX_COIN,       SfxService::SFX_HAPPY,
        SfxService::SFX_GEM,           SfxService::SFX_FOOD,       SfxService::SFX_EQUIP,
        SfxService::SFX_NEWDAY,        SfxService::SFX_BTN,        SfxService::SFX_MOLE_SHOWUP,
        SfxService::SFX_HIT,           SfxService::SFX_TIMER,      SfxService::SFX_TIMER2,
        SfxService::SFX_WIN,           SfxService::SFX_LOSE,       SfxService::SFX_CORRECT,
        SfxService::SFX_WRONG,         SfxService::SFX_START,      SfxService::SFX_TAPPYPLANE_DIE,
        SfxService::BGM_YINGYE,        SfxService::BGM_TURBO,      SfxService::BGM_STORE,
        SfxService::BGM_CONNECT3,      SfxService::BGM_TAPPYPLANE, C3Defines::sfxConnected,
        C3Defines::sfxGemMatchEffect,  C3Defines::sfxFireworks};
    names.insert(names.end(), C3Defines::sfxGemTouchArr.begin(), C3Defines::sfxGemTouchArr.end());
    names.insert(names.end(), C3Defines::sfxConnectedGood.begin(), C3Defines::sfxConnectedGood.end());

    std::set<unsigned> checksums;
    for (const auto& name : names) {
        // Stops at the first name that is absent, as at() below would throw for it.
        ASSERT_TRUE(built.contains(name)) << name;
        checksums.insert(built.at(name).get<unsigned>());
    }
    // A set drops repeats, so the sizes also differ if one name is listed twice above.
    EXPECT_EQ(checksums.size(), names.size()) << "two names share one recording";
}

} // namespace
} // namespace lk
