/*
 * Checks the rules that the minigames share: quitting, paying gems to win, earning gems by video,
 * closing windows and playing again. The parameterised fixture starts a board game and closes its
 * welcome, so those tests begin in the middle of a play. The remaining tests cover a game that
 * wins by itself, a game started for a training, and the countdown on its own.
 */
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "minigames/frame/MinigameController.h"
#include "minigames/frame/MinigameCountdown.h"
#include "support/app/MinigameDriver.h"
#include "support/foundation/FoundationDriver.h"
#include "ui/UIOnceWin.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

// Casts away const so that a test can overwrite a coefficient in the loaded config. Set it before
// the step that reads it, such as startTraining.
TXCsvCoef& coef(std::string_view id) {
    return const_cast<TXCsvCoef&>(GameFacade::mConfig->GetCoef(id));
}

class BoardGameFrame : public testing::TestWithParam<const char*> {
protected:
    BoardGameFrame() {
        game.startMission(GetParam());
        game.tap("yesBtn");
    }

    MinigameDriver game;
    // Members initialise in order of declaration, so the driver above is already up when the price
    // is read.
    const int price = coef("minigamePassGem").param1;
};

TEST_P(BoardGameFrame, QuittingLosesOnlyOnceConfirmed) {
    EXPECT_EQ(game.platform().audio().playlist, "connect3bgm");
    game.tap("quitBtn").tap("cancelBtn").run(3);
    EXPECT_FALSE(MinigameController::running->isSettled());

    game.tap("quitBtn").tap("yesBtn").run(0.9);
    EXPECT_TRUE(game.results().empty()) << "the screen is not dark yet";
    game.expectReturn(false);
}

TEST_P(BoardGameFrame, ExactlyThePriceInGemsWins) {
    game.setGems(price);
    game.tap("gemWinBtn").tap("cancelBtn");
    EXPECT_EQ(game.gems(), price);

    game.tap("gemWinBtn").tap("yesBtn");
    EXPECT_EQ(game.gems(), 0);
    game.expectReturn(true);
}

TEST_P(BoardGameFrame, AVideoPassesOnlyIfItsGemsMakeUpThePrice) {
    coef("rewardedAd").param1 = 1;
    game.setGems(price - 2);

    // With one gem per video, the first brings price - 2 to price - 1, and accepting is still
    // refused. The second reaches the price, which is then spent without a further tap, so the
    // wait is for 0 and not for the full price.
    game.tap("gemWinBtn").tap("playBtn");
    ASSERT_TRUE(game.runUntil([&] { return game.gems() == price - 1; }, 60));
    game.tap("yesBtn"); // the gems are still short
    EXPECT_FALSE(MinigameController::running->isSettled());

    game.tap("gemWinBtn").tap("playBtn");
    ASSERT_TRUE(game.runUntil([&] { return game.gems() == 0; }, 60));
    game.expectReturn(true);
}

TEST_P(BoardGameFrame, ASettledPlayClosesItsOwnWindowsOnly) {
    game.tap("quitBtn");
    GameFacade::nRtAlertBox.dispatch("a word from the restaurant");
    game.waitForWindows();
    ASSERT_EQ(UIOnceWin::numOnceWin, 2);

    MinigameController::running->announce(true);
    game.waitForWindows();
    EXPECT_FALSE(game.sees("cancelBtn")) << "the question to quit has closed";
    EXPECT_EQ(UIOnceWin::numOnceWin, 1) << "the box stays open";
    EXPECT_TRUE(game.runUntil([&] { return !game.results().empty(); }));
}

TEST_P(BoardGameFrame, AVisitorsBubbleLeadsToAFreshSecondPlay) {
    game.tap("quitBtn").tap("yesBtn");
    game.expectReturn(false);
    while (game.sees("btnC"))
        game.tap("btnC").waitForWindows();

    game.startMissionFromBubble(GetParam());

    game.setGems(price);
    // The first yesBtn closes the new play's own welcome, and the second confirms the purchase.
    game.tap("yesBtn").tap("gemWinBtn").tap("yesBtn");
    game.expectReturn(true);
}

INSTANTIATE_TEST_SUITE_P(, BoardGameFrame, testing::Values("Connect3", "BlockShift"));

TEST(MinigameFrame, TheSlicingGameWinsByItselfAfterFourSeconds) {
    MinigameDriver game;
    game.startMission("QieQieLe"); // returns 1.1 s into the play

    // 1.1 + 2.8 = 3.9 s, just short of the win; the 0.2 s below carries the play past four
    // seconds.
    game.run(2.8);
    EXPECT_TRUE(game.results().empty());
    EXPECT_TRUE(game.runUntil([&] { return !game.results().empty(); }, 0.2));
    game.expectReturn(true);
}

TEST(MinigameFrame, AMatch3StartedForATrainingReportsALoss) {
    MinigameDriver game;
    coef("minigameForTrain").param1 = sheets().missionList.at(0).gameId;

    game.startTraining(1);

    EXPECT_EQ(MinigameController::running->name, "Connect3");
    game.expectReturn(false);
}

TEST(MinigameFrame, TheCountdownWarnsPausesAndEndsOnce) {
    FoundationDriver driver;
    MinigameCountdown countdown;
    std::vector<std::string> shown;
    int endings = 0;
    countdown.onTick.addListener(&countdown, [&](const std::string& time) { shown.push_back(time); });
    countdown.onTimeUp.addListener(&countdown, [&] { ++endings; });

    countdown.start(62);
    driver.run(2.5);
    countdown.paused = true;
    driver.run(5);
    // Two whole seconds of the 2.5 have ticked, 62 to 61 to 60, and the five paused seconds add
    // nothing.
    EXPECT_EQ(shown, (std::vector<std::string>{"01:01", "01:00"}));

    countdown.paused = false;
    // 59.5 s are left, so the run goes on for about ten seconds after zero. In that time no second
    // ending and no further warning sound may come, and the paused seconds stay out of
    // secondsUsed.
    driver.run(70);
    EXPECT_EQ(shown.back(), "00:00");
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(countdown.secondsUsed(), 62);
    EXPECT_EQ(std::ranges::count(driver.platform().audio().sounds, "timer"), 9);
    EXPECT_EQ(std::ranges::count(driver.platform().audio().sounds, "timer2"), 6);
}

} // namespace
} // namespace lk
