/*
 * Plays the mole game by tapping its holes and checks the rhythm of the moles, the counting of
 * hits and the end of the time. The fixture collects the holes before it closes the welcome, and
 * nextMole runs the game until one of them can be hit. Durations are measured on the platform's
 * clock.
 */
#include "foundation/config/SheetRows.h"
#include "foundation/config/TXLanguageService.h"
#include "minigames/killmole/KillMoleMainController.h"
#include "minigames/killmole/UIMoleSlot.h"
#include "support/app/ArcadePlayers.h"
#include "support/app/MinigameDriver.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

class WhackAMole : public testing::Test {
protected:
    WhackAMole() {
        game.startMission("KillMole");
        holes = moleHoles(game);
        game.tap("yesBtn");
    }

    UIMoleSlot& nextMole() {
        EXPECT_TRUE(game.runUntil([&] { return std::ranges::any_of(holes, &UIMoleSlot::canBeHit); }));
        return **std::ranges::find_if(holes, &UIMoleSlot::canBeHit);
    }

    double secondsUntil(const std::function<bool()>& condition) {
        const double start = game.platform().realSeconds();
        EXPECT_TRUE(game.runUntil(condition));
        return game.platform().realSeconds() - start;
    }

    MinigameDriver game;
    std::vector<UIMoleSlot*> holes;
};

TEST_F(WhackAMole, EachHoleStartsAtASecondOfItsOwn) {
    // The half second puts the checks below between two whole seconds, so each further second adds
    // exactly one mole.
    game.run(0.5);
    EXPECT_EQ(game.textOf("timeTf"), "00:00");
    for (int second = 1; second <= 8; ++second) {
        game.run(1);
        EXPECT_EQ(game.timesHeard("mole_showup"), second);
    }
}

TEST_F(WhackAMole, AHitCountsOnceAndMakesTheMoleQuicker) {
    game.tap(*holes[0]);
    EXPECT_EQ(game.textOf("numTf"), "0");

    UIMoleSlot& hole = nextMole();
    const int parts = hole.childCount();
    game.tap(hole).tap(hole);
    EXPECT_EQ(game.textOf("numTf"), "1");
    EXPECT_EQ(game.timesHeard("hit"), 1);
    // A hit adds two parts to the hole, and they must be gone by the time its mole can be hit
    // again.
    EXPECT_EQ(hole.childCount(), parts + 2);

    EXPECT_NEAR(secondsUntil([&] { return hole.canBeHit(); }), 0.6 + 4, 0.1);
    EXPECT_EQ(hole.childCount(), parts);
    // The quicker mole can be hit for 0.2 + 0.62 + 0.1 = 0.92 s.
    EXPECT_NEAR(secondsUntil([&] { return !hole.canBeHit(); }), 0.2 + 0.62 + 0.1, 0.06);
}

TEST_F(WhackAMole, TimeRunsOutUnlessAQuestionIsOpen) {
    const int seconds = KillMoleMainController::current()->timeSeconds();
    game.tap(nextMole()).tap("quitBtn").run(seconds);
    // The time under the question did not count. Stopping 3 s early leaves room for the wait in
    // nextMole, and the 4 s below then pass the limit.
    game.tap("cancelBtn").run(seconds - 3);
    EXPECT_FALSE(MinigameController::running->isSettled());

    game.run(4);
    EXPECT_EQ(game.textOf("descTf"), localizedFormat("killmole_60秒内打跑了30只鼹鼠", seconds, 1));
    EXPECT_EQ(game.timesHeard("gem_lose"), 1);
    game.tap("yesBtn");
    game.expectReturn(false);
}

TEST_F(WhackAMole, AMoleThatIsRisingAtTheEndNeverComesBack) {
    game.tap("quitBtn").waitForWindows();
    // Moles keep rising while the question is open, so the quit can be confirmed with one halfway
    // up.
    nextMole();
    game.tap("yesBtn");
    const int molesSeen = game.timesHeard("mole_showup");
    game.run(15);
    EXPECT_EQ(game.timesHeard("mole_showup"), molesSeen);
}

} // namespace
} // namespace lk
