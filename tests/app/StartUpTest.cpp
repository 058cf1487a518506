/*
 * Runs the whole game on a headless platform and checks its life cycle: starting in each language,
 * restarting, leaving and returning, and the loading art that covers the change. The tests move
 * time by hand with step, run and passTime, then look at the models behind GameFacade, the pending
 * reminders or the picture drawn. A newly constructed driver has already entered the game, while
 * kill and launch leave it in the loading chain.
 */
#include "app/GameMainController.h"
#include "engine/gui/Root.h"
#include "engine/world/World.h"
#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/time/IdService.h"
#include "model/CdModel.h"
#include "model/DayModel.h"
#include "model/DinerModel.h"
#include "support/app/GameDriver.h"
#include "support/model/PreparedSaves.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace lk {
namespace {

/// A coarse grid of the frame's pixels.
std::vector<Picture::Pixel> sample(EngineDriver& driver) {
    // A screen of 360 by 800 gives 23 columns and 50 rows, 1150 pixels. They are taken in a fixed
    // order, so equal pictures give equal vectors, which a set can compare.
    constexpr int kStride = 16;
    const Picture picture = driver.picture();
    const Vec2i size = engine().screen().size;
    std::vector<Picture::Pixel> pixels;
    for (int y = 0; y < size.y; y += kStride)
        for (int x = 0; x < size.x; x += kStride)
            pixels.push_back(picture.at({x, y}));
    return pixels;
}

TEST(StartUp, EachLanguageHasItsOwnLoadingArtAndTextsAndReachesTheGame) {
    // Korean stands for a language without texts of its own and falls back to English. That is why
    // four cases give three texts and three pictures at the end.
    const std::pair<const char*, ChosenLanguage> cases[]{{"zh", ChosenLanguage::chinese},
                                                         {"ja", ChosenLanguage::japanese},
                                                         {"en", ChosenLanguage::english},
                                                         {"ko", ChosenLanguage::english}};
    std::set<std::string> texts;
    std::set<std::vector<Picture::Pixel>> arts;
    for (const auto& [code, language] : cases) {
        GameDriver game(HeadlessPlatform::Settings{.language = code});
        EXPECT_EQ(GameFacade::vGameMain->chosenLanguage(), language);
        EXPECT_FALSE(game.isLoadingArtUp());
        texts.insert(localized("quitMsg"));

        // The art is gone once the game is entered, so it is sampled from a second launch that is
        // still loading.
        game.kill();
        game.launch();
        arts.insert(sample(game));
    }
    EXPECT_EQ(texts.size(), 3U);
    EXPECT_EQ(arts.size(), 3U);
}

TEST(StartUp, TheSaveOutlivesARunAndNothingElseDoes) {
    GameDriver game([] { GameFacade::mDiner->setRenQi(40); });
    GameFacade::mDiner->addRenQi(2);
    game.step();
    game.killAndRestart();
    EXPECT_EQ(GameFacade::mDiner->getRenQi(), 42);

    // A counter that outlived the quit would now answer with more than 2, since this call has used
    // up at least one number more.
    IdService::GetNextId();
    game.quit();
    EXPECT_EQ(GameFacade::vGameMain, nullptr);
    EXPECT_EQ(GameFacade::mConfig, nullptr);
    EXPECT_EQ(GameFacade::mDiner, nullptr);
    EXPECT_EQ(GameFacade::mDbManager, nullptr);
    EXPECT_EQ(IdService::GetNextId(), 2U);
}

TEST(StartUp, LeavingDuringTheLoadingChainDoesNothing) {
    GameDriver game;
    game.kill();
    game.launch();
    // Leaving before the game is entered must plan no reminder and must not break the chain, which
    // is done two steps later.
    engine().pause();
    engine().resume();
    EXPECT_TRUE(game.platform().reminders().pending.empty());
    game.step(2);
    EXPECT_TRUE(GameFacade::vGameMain->isGameEntered());
    EXPECT_FALSE(game.isLoadingArtUp());
}

TEST(Leaving, StampsTheDayAndRemindsUntilTheReturnOrTheNextStart) {
    GameDriver game;
    // Held by reference, so each check below reads the platform's list as it then stands.
    const auto& reminders = game.platform().reminders().pending;
    game.platform().passTime(100);
    engine().pause();
    // Time has passed since the last save, so 0 shows that the pause itself stamped the day.
    EXPECT_EQ(GameFacade::mDay->passedMsSinceLastSave(), 0);
    EXPECT_EQ(reminders.size(), 4U);
    game.leaveFor(5);
    EXPECT_TRUE(reminders.empty());

    game.quit();
    EXPECT_EQ(reminders.size(), 4U);
    game.start();
    EXPECT_TRUE(reminders.empty());
}

TEST(Leaving, AfterTheTutorialEachCooldownHasItsOwnReminder) {
    GameDriver game(furnishedRestaurant(3));
    // The four lengths differ because the delay is the key under which each text is found again
    // below.
    GameFacade::mCd->setCd(10, CdModel::CD_QUALITY_SHICAI);
    GameFacade::mCd->setCd(20, CdModel::CD_TRAIN_EMPLOYEE);
    GameFacade::mCd->setCd(30, CdModel::CD_SPECIAL_EQUIP);
    GameFacade::mCd->setCd(40, CdModel::CD_LEVEL_UPGRADE);
    game.quit();
    std::map<std::int64_t, std::string> texts;
    for (const Reminder& reminder : game.platform().reminders().pending)
        texts[reminder.delaySeconds] = reminder.text;

    // The texts were copied out first because a start empties the pending list. The game has to be
    // up again for localized to give the texts to compare with.
    game.start();
    EXPECT_EQ(texts[10], localized("cdEndQualityShiCai"));
    EXPECT_EQ(texts[20], localized("cdEndTrain"));
    EXPECT_EQ(texts[30], localized("cdEndSpecialEquip"));
    EXPECT_EQ(texts[40], localized("cdEndLevelUpgrade"));
}

TEST(Leaving, WhatIsSavedBehindTheLoadingArtKeepsTheTimeAway) {
    GameDriver game(furnishedRestaurant(3));
    engine().pause();
    game.platform().passTime(3600);
    engine().resume();
    game.step();
    ASSERT_TRUE(game.isLoadingArtUp());
    // If this save moved the stamp of the last leaving to the present, the hour away would be lost
    // and no report would open.
    GameFacade::mDay->saveDayTime(); // as a customer's payment does
    ASSERT_TRUE(game.runUntil([&] { return !game.isLoadingArtUp(); }));
    game.waitForWindows();
    EXPECT_TRUE(game.sees("doubleBtn")) << "no report of the hour away";
}

TEST(Leaving, AgainBehindTheLoadingArtKeepsTheNewReminders) {
    GameDriver game;
    engine().pause();
    engine().resume();
    game.step();
    // The second pause comes while the return from the first is still going on. If the end of that
    // return cleared the reminders, the four just planned would be lost.
    engine().pause();
    game.run(1);
    EXPECT_EQ(game.platform().reminders().pending.size(), 4U);
}

TEST(Overlay, RunsTheFirstCallbackOnceWhileTheInterfaceIsHidden) {
    GameDriver game;
    std::string calls;
    GameFacade::vGameMain->showLoading([&] { calls += engine().ui().isVisible() ? "too late" : "first"; });
    // Asked for while the first is still waiting, so its callback is dropped: after the seventh
    // step calls holds "first" and nothing more.
    GameFacade::vGameMain->showLoading([&] { calls += "second"; });
    game.step(6);
    EXPECT_TRUE(game.isLoadingArtUp());
    EXPECT_EQ(calls, "");
    game.step();
    EXPECT_EQ(calls, "first");
    EXPECT_FALSE(game.isLoadingArtUp());

    // A callback that throws has its error logged, and must leave neither the art up nor the
    // interface hidden.
    GameFacade::vGameMain->showLoading([] { throw std::runtime_error("oops"); });
    game.run(1);
    EXPECT_EQ(game.takeErrors(), std::vector<std::string>{"oops"});
    EXPECT_FALSE(game.isLoadingArtUp());
    EXPECT_TRUE(engine().ui().isVisible());
}

TEST(Overlay, HidesTheWholeWorldWhereverTheCameraIs) {
    for (const Vec2 size : {Vec2{360, 800}, Vec2{800, 450}}) {
        GameDriver game(HeadlessPlatform::Settings{.screen = {size, Rect::between({0, 0}, size)}});
        GameFacade::vGameMain->showLoading([] {});
        game.step();
        Camera& camera = engine().world().camera();
        // The camera is moved and its view resized only after the art is up, so the art has to
        // follow both changes.
        camera.setPosition(camera.position() + Vec2{2, -1});
        camera.orthographicSize = 7;
        game.step();
        const Node* art = engine().world().findScene(GameMainController::LOADING_SCENE_NAME);
        // Opposite corners, one pixel in from the edge: on a screen of 360 by 800 these are (1, 1)
        // and (359, 799).
        for (const Vec2 corner : {Vec2{1, 1}, size - 1.0F}) {
            const Node* hit = engine().world().nodeAt(corner);
            EXPECT_TRUE(hit && hit->parent() == art);
        }
    }
}

} // namespace
} // namespace lk
