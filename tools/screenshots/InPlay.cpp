// The mini-games in mid-play, their effects and their results, in each language and on each shape of
// screen: DIR/LANGUAGE-SHAPE/minigames-in-play/TEST/GAME-MOMENT.png, each test's findings beside its
// pictures. The moments are caught as they pass, without waiting for the windows to settle.

#include "Album.h"
#include "Visits.h"
#include "minigames/fanfanle/UIFFCardLi.h"
#include "minigames/frame/MinigameController.h"
#include "support/app/ArcadePlayers.h"
#include "support/app/BoardPlayers.h"
#include "support/app/MinigameDriver.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

// Each test drives one mission through `game` and calls snap() at chosen moments, which skips the
// wait for windows that Album::shoot() would make. Both members are built anew for each test.
class InPlay : public testing::TestWithParam<Visit> {
protected:
    void snap(std::string_view moment) {
        // Without a running game the picture is still saved, under "none", and no null pointer is
        // followed.
        const std::string scene = MinigameController::running ? MinigameController::running->name : "none";
        album.snap(scene + "-" + std::string(moment));
    }

    // False both when no game is running and when the running one is settled, so a test can stop
    // before it takes a picture of the wrong moment.
    bool isPlaying() const { return MinigameController::running && !MinigameController::running->isSettled(); }

    /// A folder for each test, as an album writes its findings over those of any other in its folder.
    std::filesystem::path folder() const {
        // A parameterised test is called "Match3/" and its parameter's name. Only the part before
        // the slash is kept, as the visit already has its own folder above.
        const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        return gFolder / GetParam().folder() / "minigames-in-play" / test.substr(0, test.find('/'));
    }

    // Declared before the album, which keeps a reference to it. Members are destroyed in reverse
    // order, so the driver outlives the album.
    MinigameDriver game{GetParam().settings()};
    Album album{game, folder()};
};

TEST_P(InPlay, Match3) {
    game.startMission("Connect3");
    snap("welcome");
    game.tap("yesBtn").waitForWindows();
    // The chain is traced but not released until the "drawing" picture is taken. The next two
    // pictures are then timed from the release.
    Match3Player::trace(game, Match3Player::bestChain());
    game.run(0.3);
    snap("drawing");
    game.release();
    game.run(0.45);
    snap("exploding");
    game.run(0.5);
    snap("effects");
    // Plays on, one best chain for each turn, until no further turn comes.
    while (Match3Player::waitForTurn(game)) {
        Match3Player::trace(game, Match3Player::bestChain());
        game.release();
    }
    game.run(0.5);
    snap("found");
}

TEST_P(InPlay, BlockPuzzle) {
    game.startMission("BlockShift");
    snap("welcome");
    game.tap("yesBtn").waitForWindows();
    for (int placed = 0; placed < 14; ++placed) {
        // value() throws when no move is left, which fails the test instead of going on with an
        // empty one.
        BlockPlayer::hold(game, BlockPlayer::bestMove().value());
        game.release();
        game.run(0.5);
    }
    // A fifteenth piece is held over the board for one picture and then dropped for the next.
    BlockPlayer::hold(game, BlockPlayer::bestMove().value());
    game.run(0.3);
    snap("holding");
    game.release();
    game.run(0.3);
    snap("clearing");
}

TEST_P(InPlay, FlyingGame) {
    game.startMission("TappyPlane");
    snap("welcome");
    const double start = game.platform().realSeconds();
    // Both limits count from the same `start`, so the second flight adds about 1.5 seconds to the
    // first. A flight can end early, hence the assertion before each picture.
    flyLikeAPerson(game, [&] { return game.platform().realSeconds() - start > 5; });
    ASSERT_TRUE(isPlaying());
    snap("flying");
    flyLikeAPerson(game, [&] { return game.platform().realSeconds() - start > 6.5; });
    ASSERT_TRUE(isPlaying());
    snap("later");
    // Without a condition to stop it, this flight is left to run to its own end.
    flyLikeAPerson(game);
    game.run(0.6);
    snap("ending");
}

TEST_P(InPlay, WhackAMole) {
    game.startMission("KillMole");
    snap("welcome");
    // -1 stands for no hit yet. The call that first sees a score other than "0" sets the count to
    // 0 and at once raises it to 1, so the picture comes on the eighth call from there.
    int framesSinceHit = -1;
    whackLikeAPerson(game, [&] {
        if (framesSinceHit < 0 && game.textOf("numTf") != "0")
            framesSinceHit = 0;
        if (framesSinceHit >= 0 && ++framesSinceHit == 8)
            snap("hit");
        // Never asks to stop, so the round is played to its end and the result can follow.
        return false;
    });
    // Fails both when nothing was hit and when the round ended too soon after the first hit.
    ASSERT_GT(framesSinceHit, 8);
    game.waitForWindows();
    game.run(1); // for the stars to come in
    snap("result");
}

TEST_P(InPlay, CardPairs) {
    game.startMission("FanFanLe");
    snap("welcome");
    const double start = game.platform().realSeconds();
    bool isPairing = false;
    bool hasPreview = false;
    pairLikeAPerson(game, [&] {
        if (!hasPreview && game.platform().realSeconds() - start > 3.4) {
            hasPreview = true;
            snap("preview");
        }
        const auto faceUp =
            std::ranges::count_if(dealtCards(game), [](const UIFFCardLi* card) { return !card->isFaceDown(); });
        // Waits for the preview picture first, then for 5 to 19 open cards. The flag keeps it to
        // one picture.
        if (hasPreview && !isPairing && faceUp >= 5 && faceUp < 20) {
            isPairing = true;
            snap("pairing");
        }
        return false;
    });
    // `isPairing` is set only after `hasPreview`, so this vouches for both pictures.
    ASSERT_TRUE(isPairing);
    game.waitForWindows();
    game.run(1); // for the stars to come in
    snap("result");
}

TEST_P(InPlay, Slicing) {
    game.startMission("QieQieLe");
    game.run(0.5);
    snap("slicing");
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, InPlay, testing::ValuesIn(everyVisit()), nameOf);

} // namespace
} // namespace lk
