/*
 * Plays the match-3 by dragging chains across the board, then compares the model, the sprites, the
 * sounds and the length of the timeline that follows a chain. The fixture starts the mission but
 * leaves the welcome open; most tests call beginOnAKnownBoard to close it and replace the random
 * colours. Releasing a chain starts a timeline during which input is off, and waitForTurn runs the
 * game until the next turn.
 */
#include "engine/gui/Widgets.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "minigames/connect3/C3Defines.h"
#include "minigames/connect3/C3GameLayer.h"
#include "minigames/connect3/C3Gem.h"
#include "minigames/connect3/C3MatrixModel.h"
#include "minigames/connect3/Connect3MainController.h"
#include "minigames/connect3/Connect3NotifyConsts.h"
#include "support/app/BoardPlayers.h"
#include "support/app/MinigameDriver.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

using namespace Match3Player;

// Counts the node itself as well as everything below it, at any depth.
int countNamed(const Node& node, std::string_view name) {
    int count = node.name == name ? 1 : 0;
    for (const auto& child : node.children())
        count += countNamed(*child, name);
    return count;
}

class Match3 : public testing::Test {
protected:
    Match3() { game.startMission("Connect3"); }

    /// Closes the welcome and leaves one colour on the two bottom rows and no special gem anywhere.
    void beginOnAKnownBoard() {
        game.tap("yesBtn").waitForWindows();
        for (const GemPtr& gem : model.allGems()) {
            // From row 2 up the colours repeat in blocks of two by two: (0,2) is 1, (1,2) is 2,
            // (0,3) is 3 and (1,3) is 4. No two neighbours match there, even diagonally, so only
            // the rows of colour 6 can be linked.
            gem->color = gem->y < 2 ? 6 : 1 + gem->x % 2 + 2 * (gem->y % 2);
            gem->effectType = GemEffectType::Normal;
        }
    }

    void link(const Chain& chain) {
        trace(game, chain);
        game.release();
    }

    /// The item's gem bursts 0.8 s from now.
    void lightTheFuseToTheItem() {
        // This gem sits right above the first cell of the chain. The chain sets it off, and it
        // clears column 0, where the item waits in row 6.
        model.getGemByPos(0, 2)->effectType = GemEffectType::Col;
        model.getGemByPos(0, 6)->itemId = Connect3MainController::current()->targetItemId();
        link({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
    }

    double secondsUntilTurn() {
        const double start = engine().time();
        EXPECT_TRUE(waitForTurn(game));
        return engine().time() - start;
    }

    void expectSpritesAtRestOnTheirCells() {
        game.run(1);
        for (const GemPtr& gem : model.allGems()) {
            const C3Gem* sprite = layer().getGemSpriteByGemVO(*gem);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->position(), C3Defines::getGemPos(*gem));
            EXPECT_EQ(sprite->scale(), Vec2(1, 1));
            // Six columns of seven rows: one sprite per cell, so a burst gem's sprite left behind
            // would show up in the count.
            EXPECT_EQ(sprite->parent()->children().size(), 42U);
        }
    }

    static C3GameLayer& layer() { return Connect3MainController::current()->c3Layer(); }

    MinigameDriver game;
    C3MatrixModel& model = C3MatrixModel::getInstance();
};

TEST_F(Match3, IsWonByLinkingUntilTheItemIsFound) {
    EXPECT_FALSE(layer().isUserInteractionEnabled());
    game.tap("yesBtn").waitForWindows();

    // waitForTurn returns false once no further turn comes, which ends the loop after the win; 200
    // only bounds a game that fails to end.
    for (int turn = 0; turn < 200 && waitForTurn(game); ++turn) {
        const bool isGoalReached = model.explodeGemCount() >= Connect3MainController::current()->desiredCount();
        EXPECT_EQ(game.sees("ring"), isGoalReached);
        link(bestChain());
    }

    game.run(3);
    EXPECT_FALSE(layer().isUserInteractionEnabled());
    EXPECT_FALSE(game.sees("ring"));
    EXPECT_EQ(game.timesHeard("gem_win"), 1);
    expectSpritesAtRestOnTheirCells();
    game.tap("yesBtn");
    game.expectReturn(true);
}

TEST_F(Match3, AChainGrowsShrinksAndIgnoresOtherGems) {
    beginOnAKnownBoard();
    game.press(screenPointOf({0, 0}) + Vec2{0, 52}); // on the rim, clear of every gem
    EXPECT_FALSE(game.sees("connectNumTf"));

    // Each pair is the cell moved to and the chain's length afterwards. A diagonal neighbour of
    // the same colour joins. Moving back to the last gem but one drops the last, so from (1,0) to
    // (2,0) the length goes from 4 to 3, while returning to (0,0), further back, changes nothing.
    const std::pair<Vec2i, int> steps[]{
        {{0, 0}, 1}, {{1, 1}, 2}, {{1, 2}, 2} /* another colour */,      {{3, 1}, 2} /* too far */,
        {{2, 0}, 3}, {{1, 0}, 4}, {{0, 0}, 4} /* deeper in the chain */, {{2, 0}, 3} /* one back */};
    for (const auto& [cell, length] : steps) {
        game.moveTo(screenPointOf(cell));
        EXPECT_EQ(game.textOf("connectNumTf"), std::to_string(length));
        EXPECT_EQ(countNamed(layer(), "line"), length - 1);
    }

    // One more step back leaves two gems, and a release with two bursts nothing.
    game.moveTo(screenPointOf({1, 1}));
    game.release();
    EXPECT_EQ(model.explodeGemCount(), 0);
    EXPECT_FALSE(game.sees("connectNumTf"));
    expectSpritesAtRestOnTheirCells();
}

TEST_F(Match3, LeavingTheBoardCancelsAChainButTheHudKeepsIt) {
    beginOnAKnownBoard();
    trace(game, {{0, 0}, {1, 0}, {2, 0}});
    game.moveTo({1, 480});
    game.release();
    EXPECT_EQ(layer().getNumSelectedGems(), 0);

    trace(game, {{0, 0}, {1, 0}, {2, 0}});
    game.moveTo(game.find("timeBar")->globalBounds().center());
    game.release();
    EXPECT_EQ(model.explodeGemCount(), 0);
    // The release over the bar did not end the chain: its three gems are still selected, and this
    // one makes four.
    link({{3, 0}});
    EXPECT_EQ(model.explodeGemCount(), 4);
}

TEST_F(Match3, OnANarrowScreenATouchTakesTheGemThatItIsOn) {
    beginOnAKnownBoard();
    game.platform().settings.screen = {{900, 2100}, {0, 0, 900, 2100}};
    game.step(2);
    const Vec2 middle = screenPointOf({0, 0});

    // 0.4 of the way to the next gem is still nearer to (0,0), so the touch has to pick that one.
    game.press(middle + (screenPointOf({1, 0}) - middle) * 0.4F);

    EXPECT_TRUE(layer().getGemSpriteByGemVO(*model.getGemByPos(0, 0))->isSelected());
}

TEST_F(Match3, APlainChainKeepsTheInputOffForItsTimeline) {
    beginOnAKnownBoard();
    link({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_FALSE(game.sees("praise"));

    EXPECT_NEAR(secondsUntilTurn(), 1.21 + 0.035, 0.04); // each of four waits may end a frame late
    EXPECT_EQ(game.timesHeard("gem_connected"), 3);
    // The bar stands at the number of gems burst, not at a time.
    EXPECT_EQ(dynamic_cast<gui::ProgressBar&>(*game.find("timeBar")).value(), 3);
    expectSpritesAtRestOnTheirCells();
}

TEST_F(Match3, AFallenGemWhoseSpriteHasGoneDoesNotStopTheTimeline) {
    beginOnAKnownBoard();
    link({{0, 0}, {1, 0}, {2, 0}});
    // The model has refilled its cells by the time that link returns, while the sprites are still
    // catching up, so this is the gem that came down into the corner.
    const GemPtr fallen = model.getGemByPos(0, 0);
    ASSERT_NE(layer().getGemSpriteByGemVO(*fallen), nullptr);
    layer().getGemSpriteByGemVO(*fallen)->destroy();
    EXPECT_TRUE(waitForTurn(game));
}

TEST_F(Match3, ALongChainIsPraisedAndFiresTheSpecialsBesideIt) {
    beginOnAKnownBoard();
    model.getGemByPos(0, 2)->effectType = GemEffectType::Cross;
    model.getGemByPos(4, 2)->effectType = GemEffectType::Square3;
    model.getGemByPos(5, 2)->effectType = GemEffectType::RandomBlow;

    link({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 0}, {4, 0}, {3, 0}});
    EXPECT_EQ(dynamic_cast<gui::Loader&>(*game.find("praise")).url(), "ui://connect3pack/goodText8");
    EXPECT_EQ(game.timesHeard("连接音效1"), 2);
    EXPECT_EQ(game.timesHeard("消除音效8"), 1);

    game.run(1.2);
    EXPECT_EQ(countNamed(layer(), "beam"), 2 + 3);
    EXPECT_EQ(game.timesHeard("gem_effect"), 2);
    EXPECT_EQ(game.timesHeard("gem_yunshi"), 1);
    // 1.6 + 9 x 0.07 = 2.23 s for a chain of nine. The 1.2 s already run are added because
    // secondsUntilTurn starts counting only here.
    EXPECT_NEAR(1.2 + secondsUntilTurn(), 1.6 + 9 * 0.07 + 0.035, 0.04);
    expectSpritesAtRestOnTheirCells();
    EXPECT_EQ(game.timesHeard("gem_connected"), model.explodeGemCount());
    EXPECT_EQ(layer().position(), Vec2(0, 0));
}

TEST_F(Match3, ABoardLeftWithoutAMoveIsReshuffledOnScreen) {
    beginOnAKnownBoard();
    const Object listener;
    int reshuffles = 0;
    Connect3NotifyConsts::GAME_NO_MOVE.addListener(&listener, [&] { ++reshuffles; });
    model.getGemByPos(0, 2)->color = 6;
    link({{0, 0}, {0, 1}, {0, 2}});
    // The two by two pattern now covers the bottom rows too, so no neighbours match anywhere. It
    // has to be set straight after the release, before the timeline comes to its check for a
    // possible move.
    for (const GemPtr& gem : model.allGems())
        gem->color = 1 + gem->x % 2 + 2 * (gem->y % 2);

    EXPECT_NEAR(secondsUntilTurn(), 1.61 + 0.04, 0.05);
    EXPECT_EQ(reshuffles, 1);
    expectSpritesAtRestOnTheirCells();
}

TEST_F(Match3, TheItemBurstingUnderTheQuitBoxWinsAndClosesTheBox) {
    beginOnAKnownBoard();
    lightTheFuseToTheItem();
    game.tap("quitBtn");
    EXPECT_TRUE(game.sees("cancelBtn"));

    // Runs past the 0.8 s fuse while the question to quit is open.
    game.run(1);
    EXPECT_FALSE(game.sees("cancelBtn"));
    // A notice of defeat that comes after the win must not turn the result around.
    Connect3NotifyConsts::GAME_OVER.dispatch();
    game.tap("yesBtn");
    game.expectReturn(true);
}

TEST_F(Match3, AGameWonBehindTheVideoIsNotPaidFor) {
    beginOnAKnownBoard();
    const int price = GameFacade::mConfig->GetCoef("minigamePassGem").param1;
    game.setGems(price - 1);
    lightTheFuseToTheItem();

    game.tap("gemWinBtn").tap("playBtn");
    ASSERT_TRUE(game.runUntil([&] { return game.gems() != price - 1; }, 60));

    // Reaching the price after a video normally spends it at once; here the item burst in the
    // meantime, so the gems must stay.
    EXPECT_GE(game.gems(), price);
    game.tap("yesBtn");
    game.expectReturn(true);
}

TEST_F(Match3, TheItemBurstingAfterAQuitChangesNothing) {
    beginOnAKnownBoard();
    lightTheFuseToTheItem();

    game.tap("quitBtn").tap("yesBtn");

    game.expectReturn(false);
    // The fuse still goes off after the quit, but the win that it would bring is ignored.
    EXPECT_EQ(game.timesHeard("gem_effect"), 1);
    EXPECT_EQ(game.timesHeard("gem_win"), 0);
}

} // namespace
} // namespace lk
