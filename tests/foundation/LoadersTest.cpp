/*
 * Loads the sprites, floor tiles and gui packages and checks what their lookups return for present
 * and missing entries. Loading is requested first and finishes later, so the tests run the driver
 * before they look anything up. A missing sprite is answered with null or an empty list, a missing
 * tile with an exception.
 */
#include "engine/core/Errors.h"
#include "engine/gui/Package.h"
#include "engine/gui/Root.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/loaders/FguiResModel.h"
#include "foundation/loaders/SpriteResModel.h"
#include "foundation/loaders/TileResModel.h"
#include "support/foundation/FoundationDriver.h"
#include "support/foundation/SheetEdits.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

using Frames = SpriteResModel::Frames;

TEST(Loaders, SpritesAreFoundByNumberActAndFacing) {
    FoundationDriver driver;
    SpriteResModel& sprites = GameFacade::mSpriteRes->loadSpriteAtlas();
    driver.step();
    const GameConfigVO refs;
    // Fails if the atlas lacks the name, so that a comparison below cannot pass as null against
    // null.
    const auto named = [&](const std::string& atlas, const char* name) {
        const Sprite* sprite = sprites.getSprite(atlas, name);
        EXPECT_TRUE(sprite) << name;
        return sprite;
    };

    // In these cases an upper facing takes the picture with T; a lower one takes B for heads and
    // bodies and no letter for static items.
    EXPECT_EQ(sprites.getStaticItemFrame(13001, TXDirection::TL), named(refs.sceneObjAtlasRef, "13001T"));
    EXPECT_EQ(sprites.getStaticItemFrame(13001, TXDirection::BR), named(refs.sceneObjAtlasRef, "13001"));
    EXPECT_EQ(sprites.getWallFrame(16001), named(refs.wallAtlasRef, "16001"));
    EXPECT_EQ(sprites.getHeadFrame(101, TXDirection::TR), named(refs.roleAtlasRef, "head101T"));
    const Sprite* plain = named(refs.roleAtlasRef, "head101B");
    EXPECT_EQ(sprites.getHeadSmileAnim(101), (Frames{plain, plain, named(refs.roleAtlasRef, "head101X")}));
    EXPECT_EQ(sprites.getBodyAnim(101, TXPeopleAct::moving, TXDirection::TL).at(1),
              named(refs.roleAtlasRef, "body101MovingT1"));
    EXPECT_EQ(sprites.getBodyAnim(101, TXPeopleAct::pay, TXDirection::BL).at(0),
              named(refs.roleAtlasRef, "body101PayB0"));

    // Nothing is drawn for number 1: a single frame is null, a body animation is empty, and a
    // smile keeps its three places with null in each.
    EXPECT_EQ(sprites.getCaiYaoFrame(1), nullptr);
    EXPECT_EQ(sprites.getBodyAnim(1, TXPeopleAct::stop, TXDirection::BL), Frames{});
    EXPECT_EQ(sprites.getHeadSmileAnim(1), Frames(3, nullptr));
}

TEST(Loaders, EveryFloorOfTheSheetGetsATileAndThereMustBeOne) {
    FoundationDriver driver;
    const TileResModel& tiles = GameFacade::mTileRes->loadTileAssets();
    driver.step();
    EXPECT_NE(&tiles.getTile(15001), &tiles.getTile(15007));
    EXPECT_THROW(tiles.getTile(16001), std::out_of_range);

    driver.restartFoundation();
    // The edits must follow the restart, which reads the sheets again. With no floor left, the
    // request itself throws.
    for (const TXCsvStaticitem& row : sheets().staticitemList)
        edit(row).type = Defines::STATICITEM_TYPE_DECO;
    EXPECT_THROW(GameFacade::mTileRes->loadTileAssets(), FatalError);
}

TEST(Loaders, TheSixPackagesComeInOrderAndAreBoundAfterTheLast) {
    FoundationDriver driver;
    std::vector<std::string> heard;
    const auto loaded = [&] {
        // The leading "bound" shows that the callback ran even if there were no packages; the
        // names are those present at that moment.
        std::vector<std::string> names{"bound"};
        for (const auto& package : engine().ui().packages())
            names.push_back(package->name());
        return names;
    };
    FguiResModel& packs = GameFacade::mGuiRes->loadUIPacks([&] { heard = loaded(); });
    bool isDone = false;
    // isDone turns true only if the callback has run before this signal.
    packs.onCorepacksLoaded.addOnce(&packs, [&] { isDone = !heard.empty(); });
    EXPECT_TRUE(engine().ui().packages().empty()) << "loaded inside the request";
    ASSERT_TRUE(driver.runUntil([&] { return isDone; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"bound", "corepack", "connect3pack", "killmolepack", "fanfanlepack",
                                               "tappyplanepack", "BlockShiftPack"}));
    EXPECT_TRUE(engine().ui().packages().front()->findPicture("eHappy1")) << "the core package's pictures";
}

} // namespace
} // namespace lk
