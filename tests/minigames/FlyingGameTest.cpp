/*
 * Plays the plane game through simulated touches and checks what starts it, what ends it and how
 * its pace and rocks develop. The fixture launches a TappyPlane mission in its constructor, so a
 * test begins on the welcome and reads positions from the controller's static instance. The last
 * test builds a ground of its own and moves it by hand.
 */
#include "engine/gui/Widget.h"
#include "foundation/config/SheetRows.h"
#include "minigames/tappyplane/TPGround.h"
#include "minigames/tappyplane/TPPlane.h"
#include "minigames/tappyplane/TappyPlaneMainController.h"
#include "support/app/ArcadePlayers.h"
#include "support/app/MinigameDriver.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

class FlyingGame : public testing::Test {
protected:
    FlyingGame() { game.startMission("TappyPlane"); }

    static TappyPlaneMainController& scene() { return *TappyPlaneMainController::instance(); }
    Vec2 middleOf(std::string_view path) const { return game.find(path)->globalBounds().center(); }

    MinigameDriver game;
};

TEST_F(FlyingGame, WaitsForATouchThatIsNotOnAButton) {
    // A press that lands on a button must not start the flight, even after it slides on to the
    // welcome and is held there for a second.
    game.press(middleOf("quitBtn"));
    game.moveTo(middleOf("welcome"));
    game.run(1);
    game.release();
    EXPECT_EQ(scene().ground().x(), 0);
    EXPECT_TRUE(game.sees("welcome"));
    EXPECT_EQ(game.platform().audio().playlist, "");

    game.press(middleOf("welcome"));
    game.run(0.5);
    EXPECT_FALSE(game.sees("welcome"));
    EXPECT_EQ(game.platform().audio().playlist, "tappyplane");
    EXPECT_NEAR(scene().ground().x(), -0.5, 0.01);
    EXPECT_EQ(scene().plane().rotation(), 45);
}

TEST_F(FlyingGame, HoldingForEverEndsOnTheRoof) {
    game.press(middleOf("welcome"));
    ASSERT_TRUE(game.runUntil([] { return scene().isSettled(); }, 2));
    game.release();
    EXPECT_FALSE(game.sees("quitBtn"));
    game.expectReturn(false);
    EXPECT_EQ(game.timesHeard("tp_die"), 1);
}

TEST_F(FlyingGame, LettingGoEndsOnTheFirstRock) {
    game.tapAt(middleOf("welcome"));
    ASSERT_TRUE(game.runUntil([] { return scene().isSettled(); }, 2));
    EXPECT_GT(scene().plane().y(), -2) << "the floor is further down";
    game.expectReturn(false);
}

TEST_F(FlyingGame, CountsStarsSpeedsUpAndStandsStillUnderAQuestion) {
    flyLikeAPerson(game, [&] { return game.timesHeard("wow") == 2; });
    EXPECT_EQ(game.textOf("score"), "2/" + std::to_string(scene().minigame().args.at(0)));

    game.tap("quitBtn");
    const float pausedAt = scene().ground().x();
    game.run(20);
    EXPECT_EQ(scene().ground().x(), pausedAt);

    game.tap("cancelBtn");
    const float before = scene().ground().x();
    game.step();
    // Measured over one frame; x falls as the ground scrolls left, so before minus after is
    // positive. The upper bound would fail if the 20 s under the question had counted towards the
    // speeding up.
    const double speed = (before - scene().ground().x()) / Engine::kFrameSeconds;
    EXPECT_GT(speed, 1.15);
    EXPECT_LT(speed, 1.75) << "the pause does not count";
}

TEST_F(FlyingGame, RocksAlternateAndKeepTheirSpacingAcrossThePeriods) {
    auto& ground = engine().world().root().add<TPGround>();
    ground.setActive(false);
    ground.init();
    EXPECT_EQ(ground.rocks().front()->x(), 0);
    EXPECT_LT(ground.rocks().front()->y(), 0);

    for (int step = 0; step < 200; ++step) {
        // Taken before the step, since moveStep may append a rock and back() would then be another
        // one.
        const Ref<Node> last = ground.rocks().back();
        const float placeBefore = ground.x() + last->x();
        ground.moveStep(0.5F);
        ASSERT_NEAR(ground.x() + last->x(), placeBefore - 0.5F, 1e-3);
        ASSERT_GT(ground.x() + ground.rocks().back()->x(), 3.5) << "new rocks appear off the screen";
        ASSERT_LE(ground.rocks().size(), 13U);
        for (std::size_t i = 1; i < ground.rocks().size(); ++i) {
            const Node& left = *ground.rocks()[i - 1];
            const Node& right = *ground.rocks()[i];
            // Gaps run from 2 to 4 and heights from 2.4 to 3, with a thousandth of slack for float
            // rounding. The negative product below puts neighbours on opposite sides.
            ASSERT_NEAR(right.x() - left.x(), 3, 1.001);
            ASSERT_NEAR(std::abs(right.y()), 2.7, 0.301);
            ASSERT_LT(left.y() * right.y(), 0);
        }
    }
}

} // namespace
} // namespace lk
