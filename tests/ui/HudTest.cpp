/*
 * Checks the main screen around the restaurant: counters, cash warning, log, flying rewards, waits
 * on buttons, the town menu and the turbo button. Most tests change a model or dispatch a signal
 * of GameFacade and then look at what the screen shows, running the game just long enough for the
 * animation concerned. The last test needs a game still in its tutorial, so it builds its own
 * driver and does without the fixture.
 */
#include "StillRestaurant.h"
#include "engine/world/World.h"
#include "model/CdModel.h"
#include "ui/widgets/UIIconBubbleHelper.h"

namespace lk {
namespace {

class Hud : public StillRestaurant {
protected:
    bool hasDot(std::string_view path) const { return UIIconBubbleHelper::hasBubble(*game.find(path)); }

    // Drops a token in the middle of the view, where it can be tapped, and gives it 0.4 seconds
    // before the tap.
    void collectToken() {
        GameFacade::nBaixingDropRenqi.dispatch(engine().world().camera().position());
        game.run(0.4);
        game.tap("DropItem");
    }
};

TEST_F(Hud, TheCountersRollToTheModelsNumbers) {
    GameFacade::mDiner->setCash(4321);
    GameFacade::mDiner->setRenQi(87);
    setGems(65);
    // The numbers roll up to their values, so they are read after just over a second.
    game.run(1.1);
    EXPECT_EQ(game.textOf("top/coinTf"), "4321");
    EXPECT_EQ(game.textOf("top/starTf"), "87");
    EXPECT_EQ(game.textOf("top/gemTf"), "65");
}

TEST_F(Hud, LowCashBringsOneWarningWhoseVideoPaysCoins) {
    // The limit itself counts as low: one coin above it brings no warning, the limit does.
    const int limit = coef("coinCrisis").param1;
    GameFacade::mDiner->setCash(limit + 1);
    EXPECT_FALSE(game.sees("coinCrisis"));
    GameFacade::mDiner->setCash(limit);
    EXPECT_TRUE(game.sees("coinCrisis"));
    // With the cash at 0, the sum after the video is the reward alone.
    GameFacade::mDiner->setCash(0);

    game.run(0.6);
    game.tap("coinCrisis/btn").tap("playBtn").run(kVideoSeconds);
    EXPECT_EQ(GameFacade::mDiner->getCash(), coef("coinCrisis").param2);
    EXPECT_FALSE(game.sees("coinCrisis"));
}

TEST_F(Hud, TheLogKeepsItsLastThreeLinesThroughARefreshAndBesideTheTownMenu) {
    for (const char* line : {"one", "two", "three", "four"})
        GameFacade::nRtOut.dispatch(line);
    EXPECT_EQ(game.textOf("rtOutTf"), "two\nthree\nfour");
    // The refresh hides the log but keeps its lines: the next one brings back the two before it.
    GameFacade::vUI->refreshMain();
    EXPECT_FALSE(game.sees("rtOutTf"));
    GameFacade::nRtOut.dispatch("five");
    EXPECT_EQ(game.textOf("rtOutTf"), "three\nfour\nfive");
    game.tap("mapBtn");
    EXPECT_TRUE(game.sees("xiaozhenMenu"));
    EXPECT_TRUE(game.sees("rtOutTf"));
    EXPECT_FALSE(game.find("rtOutTf")->globalBounds().overlaps(game.find("xiaozhenMenu")->globalBounds()))
        << "the town menu opens above the log";
}

TEST_F(Hud, EachRewardOfAMissionFliesToItsPlace) {
    TXCsvMission mission;
    // Pairs of an item's id and its count, so 1002, 3 is three of item 1002.
    mission.rewardItem = {1001, 50, 1002, 3, 1003, 5, 2001, 1};
    std::vector<std::string>& sounds = game.platform().audio().sounds;
    sounds.clear();
    GameFacade::nMissionPostFinish.dispatch(mission);
    // Each flying icon makes one sound: 6 + 3 + 6 + 1 gives the 16 icons counted below. The number
    // of icons need not equal the count of the item, as 50 of one item shows.
    for (const auto& [sound, count] : {std::pair{"coin", 6}, {"happy", 3}, {"gem", 6}, {"equip", 1}})
        EXPECT_EQ(std::ranges::count(sounds, sound), count) << sound;
    EXPECT_EQ(childrenNamed(engine().ui(), "flyingIcon").size(), 16U);
    game.run(1.3);
    EXPECT_FALSE(game.sees("flyingIcon"));
}

TEST_F(Hud, AButtonShowsItsWaitAndGetsADotWhenThatEnds) {
    game.tap("mapBtn");
    GameFacade::mCd->setCd(90, CdModel::CD_LEVEL_UPGRADE);
    EXPECT_EQ(game.textOf("gjpBtn/cdTf"), "01:30");
    EXPECT_FALSE(game.sees("recruitBtn/cdTf"));
    EXPECT_FALSE(hasDot("gjpBtn"));

    // Passing the whole 90 seconds ends the wait, and one step lets the screen notice. The dot
    // appears at that moment and goes when a new wait begins.
    game.platform().passTime(90);
    game.step();
    EXPECT_FALSE(game.sees("gjpBtn/cdTf"));
    EXPECT_TRUE(hasDot("gjpBtn"));
    GameFacade::mCd->setCd(90, CdModel::CD_LEVEL_UPGRADE);
    EXPECT_FALSE(hasDot("gjpBtn"));

    game.tap("xiaozhenMenu/closeButton");
    EXPECT_FALSE(game.sees("gjpBtn"));
}

TEST_F(Hud, UnlockingABuildingOpensTheTownMenu) {
    // The turbo is unlocked in the same way but has no place in the town, so the menu must stay
    // closed.
    GameFacade::nUnlocked.dispatch(Defines::UNLOCK_TURBO);
    EXPECT_FALSE(game.sees("xiaozhenMenu"));
    GameFacade::nUnlocked.dispatch(Defines::UNLOCK_LIANGHANG);
    EXPECT_TRUE(game.sees("xiaozhenMenu"));
}

// The three tokens picked up together raise the popularity but do not charge the button. After
// that, with a target of 10, nine taps would show 9 of 10 and leave it disabled, and the tenth
// enables it. Each token is worth 1, hence the sum of 3 and the target.
TEST_F(Hud, OnlyTappedTokensChargeTheTurboButton) {
    const int target = coef("turbo").param1;
    const int renqi = GameFacade::mDiner->getRenQi();
    for (int i = 0; i < 3; ++i)
        GameFacade::nBaixingDropRenqi.dispatch({0, 0});
    GameFacade::vUI->pickupAllRenqi();
    EXPECT_FALSE(game.sees("turboBtn"));

    for (int i = 1; i < target; ++i)
        collectToken();
    EXPECT_EQ(game.textOf("turboBtn"), localizedFormat("turboProgressP0P1", target - 1, target));
    EXPECT_FALSE(game.find("turboBtn")->isEnabled());
    collectToken();
    EXPECT_EQ(GameFacade::mDiner->getRenQi(), renqi + 3 + target);

    game.tap("turboBtn");
    EXPECT_TRUE(GameFacade::mDiner->isTurbo());
    // A token tapped while the turbo runs does not bring the button back.
    collectToken();
    EXPECT_FALSE(game.sees("turboBtn"));
}

TEST(HudOfANewGame, LocksWhatTheTutorialHasNotOpenedAndShowsNoWaitOnIt) {
    // The wait of 600 seconds is set while the save is prepared, so it already runs when the
    // screen first appears, and the locked button has to hide it.
    GameDriver game([] { GameFacade::mCd->setCd(600, CdModel::CD_TRAIN_EMPLOYEE); });
    for (const char* name : {"ygBtn", "mapBtn", "recruitBtn", "lhBtn", "gjpBtn", "yfBtn", "djsdBtn"})
        EXPECT_FALSE(game.find(name)->isEnabled()) << name;
    for (const char* name : {"lsckBtn", "djckBtn", "bbBtn", "settingsBtn", "dyyBtn"})
        EXPECT_TRUE(game.find(name)->isEnabled()) << name;
    EXPECT_FALSE(game.find("ygBtn/cdTf")->isShown());
}

} // namespace
} // namespace lk
