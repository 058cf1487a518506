/*
 * Puts three arcade minigames through the same checks: winning a mission, winning a training,
 * quitting, and winning with gems. ArcadeGame holds what differs between them, while playThrough()
 * picks the way to play from the name of the running game. A second suite swaps the sheet row used
 * for training and plays it with several seeds, to see whether a person can win it often enough.
 */
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "minigames/frame/MinigameController.h"
#include "support/app/ArcadePlayers.h"
#include "support/app/MinigameDriver.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

constexpr double kFadeSeconds = 1.1;

/// Plays the running game like a person and closes its result window, if it has one.
void playThrough(MinigameDriver& game) {
    const std::string scene = MinigameController::running->name;
    // Leaves before the tap on yesBtn below, because this game has no result window to close.
    if (scene == "TappyPlane")
        return flyLikeAPerson(game);
    if (scene == "KillMole")
        whackLikeAPerson(game);
    else
        pairLikeAPerson(game);
    game.tap("yesBtn");
}

struct ArcadeGame {
    const char* scene;
    // The job handed to startTraining(); the training test checks that it leads to the scene
    // above.
    int trainedJob;
    // True if the game opens with a welcome window and ends with a result window, both closed by
    // yesBtn.
    bool hasWindows;
};

void PrintTo(const ArcadeGame& game, std::ostream* out) {
    *out << game.scene;
}

class Arcade : public testing::TestWithParam<ArcadeGame> {
protected:
    void startMissionPastTheWelcome() {
        game.startMission(GetParam().scene);
        if (GetParam().hasWindows)
            game.tap("yesBtn").run(2);
    }

    MinigameDriver game;
};

TEST_P(Arcade, WinningAMissionPaysItsReward) {
    game.startMission(GetParam().scene);
    playThrough(game);
    EXPECT_EQ(game.timesHeard("gem_win"), 1);
    EXPECT_EQ(game.platform().audio().playlist, "");
    game.expectReturn(true);
}

TEST_P(Arcade, WinningATrainingOpensTheEmployee) {
    game.startTraining(GetParam().trainedJob);
    ASSERT_EQ(MinigameController::running->name, GetParam().scene);
    game.run(kFadeSeconds);
    playThrough(game);
    game.expectReturn(true);
    EXPECT_TRUE(game.sees("fireBtn"));
}

TEST_P(Arcade, QuittingLosesOnlyOnceConfirmed) {
    startMissionPastTheWelcome();
    // The cancelled quit is followed by a second of play, so that a late settlement would still be
    // noticed.
    game.tap("quitBtn").tap("cancelBtn").run(1);
    EXPECT_FALSE(MinigameController::running->isSettled());

    game.tap("quitBtn").tap("yesBtn");
    if (GetParam().hasWindows) {
        // The cards' preview starts at 00:05 and 3 seconds of it have passed by now. Five more
        // would carry it past its end, and the start sound would be heard if it were still
        // running.
        game.run(5);
        EXPECT_TRUE(game.results().empty()) << "only the result window's button ends the game";
        EXPECT_EQ(game.timesHeard("start"), 0) << "the cards' preview has stopped too";
        game.tap("yesBtn");
    }
    game.expectReturn(false);
}

TEST_P(Arcade, GemsWinAtOnceAndTheNextVisitorsBubbleLeadsToAFreshPlay) {
    startMissionPastTheWelcome();
    // Hands over exactly the price, so a balance of 0 afterwards shows that it was charged once
    // and in full.
    game.setGems(GameFacade::mConfig->GetCoef("minigamePassGem").param1);
    game.tap("gemWinBtn").tap("yesBtn");
    EXPECT_EQ(game.gems(), 0);
    game.expectReturn(true);
    // How many windows follow a win varies, so each kind is closed until none is left; an open one
    // would stand between the player and the bubble.
    while (game.sees("btnC"))
        game.tap("btnC").waitForWindows();
    game.run(1.5); // for what the win has unlocked, if anything
    while (game.sees("yesBtn"))
        game.tap("yesBtn").waitForWindows();

    game.startMissionFromBubble(GetParam().scene);
    playThrough(game);
    game.expectReturn(true);
}

INSTANTIATE_TEST_SUITE_P(, Arcade,
                         testing::Values(ArcadeGame{"TappyPlane", 4, false}, ArcadeGame{"KillMole", 1, true},
                                         ArcadeGame{"FanFanLe", 2, true}));

struct Fairness {
    int rowId;
    // The fewest wins accepted out of the four seeded plays.
    int leastWins;
};

void PrintTo(const Fairness& fairness, std::ostream* out) {
    *out << fairness.rowId;
}

class ArcadeRow : public testing::TestWithParam<Fairness> {};

TEST_P(ArcadeRow, CanBeWonByAPerson) {
    constexpr std::uint64_t kPlays = 4;
    int wins = 0;
    for (std::uint64_t seed = 1; seed <= kPlays; ++seed) {
        MinigameDriver game({.seed = seed});
        // Must come before startTraining(), which takes its row from this coefficient. The sheet
        // is const to its readers, hence the cast. Each seed has a new driver, so the change is
        // made again inside the loop.
        const_cast<TXCsvCoef&>(GameFacade::mConfig->GetCoef("minigameForTrain")).param1 = GetParam().rowId;
        game.startTraining(1);
        game.run(kFadeSeconds);
        playThrough(game);
        // The result may arrive some time after the last touch. Asserting here also keeps front()
        // below from reading an empty list.
        ASSERT_TRUE(game.runUntil([&] { return !game.results().empty(); }));
        wins += game.results().front() ? 1 : 0;
    }
    EXPECT_GE(wins, GetParam().leastWins);
}

// The first row of each game serves the trainings and is to be won every time.
INSTANTIATE_TEST_SUITE_P(, ArcadeRow,
                         testing::ValuesIn<std::vector<Fairness>>({{301, 4},
                                                                   {302, 2},
                                                                   {303, 1},
                                                                   {304, 1},
                                                                   {401, 4},
                                                                   {402, 2},
                                                                   {403, 1},
                                                                   {404, 1},
                                                                   {501, 4},
                                                                   {502, 2},
                                                                   {503, 1}}));

} // namespace
} // namespace lk
