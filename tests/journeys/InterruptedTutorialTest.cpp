#include "foundation/GameFacade.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "support/app/GameDriver.h"
#include "support/app/player/Player.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

constexpr int kSteps = 9;
/// Each go at a step lasts this many touches longer than the one before.
constexpr int kStride = 3;

struct PowerCut {};

int currentStep() {
    return GameFacade::mNewbeGuide->curStepId();
}

/// Lets the player follow the guide for so many touches; true if the step is over by then.
bool finishesWithin(Player& player, int step, int touches) {
    player.hands.afterTouch = [&touches, step] {
        const NewbeGuideModel& guide = *GameFacade::mNewbeGuide;
        if ((guide.isGuiding(step) || guide.isWaitingAction(step)) && --touches == 0)
            throw PowerCut{};
    };
    try {
        player.followGuideThrough(step);
        return true;
    } catch (const PowerCut&) {
        return false;
    }
}

TEST(InterruptedTutorial, KilledEverLaterInEachStepItStillReachesTheEnd) {
    GameDriver game;
    Player player(game);

    for (int done = 0; done < kSteps; ++done) {
        const int step = currentStep();
        SCOPED_TRACE("step " + std::to_string(step));
        int kills = 0;
        for (; !finishesWithin(player, step, 1 + kStride * kills); ++kills)
            game.killAndRestart();
        EXPECT_GT(kills, 0);
    }
    EXPECT_TRUE(GameFacade::mNewbeGuide->isAllGuideFinished());
}

} // namespace
} // namespace lk
