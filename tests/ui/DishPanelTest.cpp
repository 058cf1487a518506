/*
 * Covers the development of dishes, from the list of pages through a page's dishes to the details
 * of one, and the ways to end the wait: time, gems or a video. Tests of the pages tap their way
 * through, while those about skipping start a slow dish directly in the model. The wait hangs on
 * the wall clock, which the tests shift, and they then run just over a second so that the check
 * made each second can notice.
 */
#include "ListRows.h"
#include "StillRestaurant.h"
#include "engine/gui/Graph.h"
#include "model/CaiYaoModel.h"
#include "model/GameRuleModel.h"

namespace lk {
namespace {

constexpr int kSecondFlourDish = 102;
constexpr int kSlowDish = 105;
constexpr int kGems = 100;

class DishPanel : public StillRestaurant {
protected:
    DishPanel() {
        GameFacade::mDiner->setCash(100'000);
        setGems(kGems);
        game.tap("mapBtn").tap("yfBtn");
    }

    // Takes localization keys, one for each row, and translates them in place before comparing. It
    // also checks that a row's button is disabled exactly when its state is the one for dishes
    // that cannot be developed yet.
    void expectStates(std::vector<std::string> keys) {
        std::ranges::transform(keys, keys.begin(), [](const std::string& key) { return localized(key); });
        EXPECT_EQ(rowTexts(game, "list2", "stateTf"), keys);
        EXPECT_EQ(readRows<gui::Widget>(game, "list2", "btn", &gui::Widget::isEnabled),
                  readRows<gui::Text>(game, "list2", "stateTf",
                                      [](const gui::Text& state) { return state.text() != localized("待研发"); }));
    }

    static void develop(int id) { GameFacade::mCaiYao->develop(*GameFacade::mCaiYao->getCaiYao(id)); }
    static bool isLearned(int id) { return GameFacade::mCaiYao->getCaiYao(id)->devState == CaiYaoDevState::finished; }
    // The gems for skipping the full duration. It fits a skip made at once, before any of the wait
    // has passed.
    static int priceOfWholeWait(int id) {
        return GameFacade::mRule->cdTimeToGem(sheets().caiyaoDic[id].developDuration);
    }
};

TEST_F(DishPanel, ThePagesLeadToADishAndBackAndOnlyTheNextOneCanBeBought) {
    EXPECT_FALSE(game.sees("backBtn"));
    game.tapInRow(0, "btn");
    expectStates({"已研发", "可研发", "待研发", "待研发", "待研发"});

    game.tapInRow(0, "btn");
    EXPECT_EQ(game.textOf("caiyao/introTf"), sheets().caiyaoDic[101].desc);
    EXPECT_FALSE(game.sees("buyBtn"));

    const TXCsvCaiyao& next = sheets().caiyaoDic[kSecondFlourDish];
    game.tap("backBtn").tapInRow(1, "btn");
    EXPECT_EQ(game.textOf("buyBtn"), std::to_string(next.developPrice));
    // One coin short disables the button and the exact price enables it, with the page open all
    // the while, so it has to follow the cash.
    GameFacade::mDiner->setCash(next.developPrice - 1);
    EXPECT_FALSE(game.find("buyBtn")->isEnabled());
    GameFacade::mDiner->setCash(next.developPrice);
    EXPECT_TRUE(game.find("buyBtn")->isEnabled());

    // Half a second lets the pages finish sliding; then the first list must stand where the second
    // one does.
    game.tap("backBtn").tap("backBtn").run(0.5);
    EXPECT_TRUE(game.sees("list"));
    EXPECT_FLOAT_EQ(game.find("list")->x(), game.find("list2")->x());
}

TEST_F(DishPanel, ADevelopmentShowsItsStripLocksTheOtherDishesAndEndsOnTheFirstPage) {
    game.tapInRow(0, "btn").tapInRow(1, "btn").tap("buyBtn").tap("yesBtn");
    EXPECT_TRUE(game.sees("list"));
    EXPECT_FALSE(game.sees("tipCaiYaoDevTf"));
    const std::string atFirst = game.textOf("developing/timerTf");
    game.run(3);
    // The timers are compared as text, which orders them rightly while both have the same number
    // of digits.
    EXPECT_LT(game.textOf("developing/timerTf"), atFirst);
    // The dish under way is drawn unlike a finished one.
    const auto& underWay = dynamic_cast<const gui::Graph&>(*game.find("developing/iconGraph"));
    ASSERT_NE(underWay.sprite(), nullptr);
    EXPECT_LT(underWay.spriteTint().a, 1);

    // With one dish under way, another page must not offer a dish for development either.
    game.tapInRow(1, "btn");
    EXPECT_EQ(std::ranges::count(rowTexts(game, "list2", "stateTf"), localized("可研发")), 0);
    game.tap("backBtn").tapInRow(0, "btn");
    expectStates({"已研发", "研发中", "待研发", "待研发", "待研发"});

    game.platform().shiftWallClock(sheets().caiyaoDic[kSecondFlourDish].developDuration);
    game.run(1.1);
    EXPECT_FALSE(game.sees("speedupBtn"));
    EXPECT_EQ(game.textOf("list/finishedBar"), "2/5");
}

// Turning the clock back by 25 hours adds them to the wait. The dish's own duration is under an
// hour, so the timer must begin with 25 and not roll over to 1.
TEST_F(DishPanel, TheHoursOfALongWaitRunPastADay) {
    develop(kSlowDish);
    game.platform().shiftWallClock(-25 * 3600);
    game.run(1.1);
    EXPECT_TRUE(game.textOf("developing/timerTf").starts_with("25:"));
}

TEST_F(DishPanel, GemsFinishADishAndAreTakenOnlyOnce) {
    develop(kSlowDish);
    game.tap("speedupBtn").tap("yesBtn");
    // Again, before the next second's check has found the dish finished.
    dynamic_cast<gui::Button&>(*game.find("speedupBtn")).click();
    dynamic_cast<gui::Button&>(*game.find("yesBtn")).click();
    game.run(1.1);
    EXPECT_TRUE(isLearned(kSlowDish));
    EXPECT_EQ(gems(), kGems - priceOfWholeWait(kSlowDish));
}

// The question is opened during the wait and answered after it: the price has to be worked out on
// confirmation, not when the window opened.
TEST_F(DishPanel, ASkipConfirmedAfterTheDishIsFinishedCostsNothing) {
    develop(kSlowDish);
    game.tap("speedupBtn").waitForWindows();
    game.platform().shiftWallClock(sheets().caiyaoDic[kSlowDish].developDuration);
    game.tap("yesBtn").run(1.1);
    EXPECT_TRUE(isLearned(kSlowDish));
    EXPECT_EQ(gems(), kGems);
}

// Starting from 0 gems, what is left is the video's reward less the price, which shows that the
// skip follows the reward without a further tap.
TEST_F(DishPanel, WithoutGemsAVideoPaysForTheSkip) {
    setGems(0);
    develop(kSlowDish);
    game.tap("speedupBtn").tap("playBtn");
    ASSERT_TRUE(game.runUntil([] { return isLearned(kSlowDish); }));
    EXPECT_EQ(gems(), coef("rewardedAd").param1 - priceOfWholeWait(kSlowDish));
}

} // namespace
} // namespace lk
