// Pictures of every mini-game in mid-play, in each language and on both shapes of phone, for a person
// to look at: SCREENSHOTS_DIR/minigames/GAME.MOMENT.LANGUAGE.SHAPE.png. scripts/screenshots runs it.

#include "minigames/blockshift/BSMainController.h"
#include "minigames/connect3/Connect3MainController.h"
#include "minigames/fanfanle/UIFFCardLi.h"
#include "minigames/frame/MinigameController.h"
#include "minigames/killmole/UIMoleSlot.h"
#include "minigames/tappyplane/TappyPlaneMainController.h"
#include "support/app/ArcadePlayers.h"
#include "support/app/BoardPlayers.h"
#include "support/app/MinigameDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace lk {
namespace {

struct Phone {
    const char* shape;
    const char* language;
    Screen screen;
};

// GoogleTest finds this by its name and uses it to show the parameter in its messages, as in
// tall_ja, instead of the bytes of the struct.
void PrintTo(const Phone& phone, std::ostream* out) {
    *out << phone.shape << "_" << phone.language;
}

constexpr Screen kClassic{};
/// A tall phone with a notch and a rounded bottom.
constexpr Screen kTall{.size = {720, 1560}, .safeArea = {0, 96, 720, 1404}};

class Screens : public testing::TestWithParam<Phone> {
protected:
    // Saves under the current folder if SCREENSHOTS_DIR is not set. The name holds no counter, so
    // a second picture of the same moment in the same game, language and shape replaces the first.
    void snap(std::string_view moment) {
        const char* dir = std::getenv("SCREENSHOTS_DIR");
        const std::filesystem::path folder = std::filesystem::path(dir ? dir : ".") / "minigames";
        std::filesystem::create_directories(folder);
        const std::string scene = MinigameController::running ? MinigameController::running->name : "none";
        const std::string file =
            scene + "." + std::string(moment) + "." + GetParam().language + "." + GetParam().shape + ".png";
        game.savePicture((folder / file).string());
    }

    // False once the game is settled, even while its controller is still there.
    bool isPlaying() const { return MinigameController::running && !MinigameController::running->isSettled(); }

    MinigameDriver game{{.screen = GetParam().screen, .language = GetParam().language}};
};

TEST_P(Screens, Match3) {
    game.startMission("Connect3");
    snap("welcome");
    game.tap("yesBtn").waitForWindows();
    // The chain is traced but not let go, so the picture shows it being drawn.
    Match3Player::trace(game, Match3Player::bestChain());
    game.run(0.3);
    snap("drawing");
    game.release();
    game.run(0.45);
    snap("exploding");
    game.run(0.5);
    snap("effects");
    // Plays on with the best chain of each turn until no further turn comes.
    while (Match3Player::waitForTurn(game)) {
        Match3Player::trace(game, Match3Player::bestChain());
        game.release();
    }
    game.run(0.5);
    snap("found");
}

TEST_P(Screens, BlockPuzzle) {
    game.startMission("BlockShift");
    snap("welcome");
    game.tap("yesBtn").waitForWindows();
    // Fourteen pieces fill the board somewhat before the picture. bestMove is empty when nothing
    // fits, and value() then throws and fails the test.
    for (int placed = 0; placed < 14; ++placed) {
        BlockPlayer::hold(game, BlockPlayer::bestMove().value());
        game.release();
        game.run(0.5);
    }
    BlockPlayer::hold(game, BlockPlayer::bestMove().value());
    game.run(0.3);
    snap("holding");
    game.release();
    game.run(0.3);
    snap("clearing");
}

TEST_P(Screens, FlyingGame) {
    game.startMission("TappyPlane");
    snap("welcome");
    const double start = game.platform().realSeconds();
    flyLikeAPerson(game, [&] { return game.platform().realSeconds() - start > 5; });
    ASSERT_TRUE(isPlaying());
    snap("flying");
    // Counted from the same start, so this leg lasts 1.5 seconds after the first 5.
    flyLikeAPerson(game, [&] { return game.platform().realSeconds() - start > 6.5; });
    ASSERT_TRUE(isPlaying());
    snap("later");
    // Without a condition to stop it, this flight goes on until the game is over.
    flyLikeAPerson(game);
    game.run(0.6);
    snap("ending");
}

TEST_P(Screens, WhackAMole) {
    game.startMission("KillMole");
    snap("welcome");
    // -1 means that nothing has been hit yet. The call that first sees a score sets it to 0 and at
    // once counts it up to 1, so the picture is taken on the eighth call, that one included.
    int framesSinceHit = -1;
    whackLikeAPerson(game, [&] {
        if (framesSinceHit < 0 && game.textOf("numTf") != "0")
            framesSinceHit = 0;
        if (framesSinceHit >= 0 && ++framesSinceHit == 8)
            snap("hit");
        // Never asks to stop, so the round is played to its end and the result can be pictured.
        return false;
    });
    // Fails if no mole was hit or the round ended too soon after the first hit for its picture.
    ASSERT_GT(framesSinceHit, 8);
    game.waitForWindows();
    game.run(1); // for the stars to come in
    snap("result");
}

TEST_P(Screens, CardPairs) {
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
        // At least five open cards show that pairs have been found, and fewer than 20 keeps out
        // the moments when the board lies open as in the preview.
        if (hasPreview && !isPairing && faceUp >= 5 && faceUp < 20) {
            isPairing = true;
            snap("pairing");
        }
        return false;
    });
    ASSERT_TRUE(isPairing);
    game.waitForWindows();
    game.run(1); // for the stars to come in
    snap("result");
}

TEST_P(Screens, Slicing) {
    // Nobody plays this one: the picture shows it half a second after its start.
    game.startMission("QieQieLe");
    game.run(0.5);
    snap("slicing");
}

// Three languages on two shapes give six runs of each test. The empty first argument leaves the
// test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, Screens,
                         testing::Values(Phone{"classic", "zh", kClassic}, Phone{"classic", "en", kClassic},
                                         Phone{"classic", "ja", kClassic}, Phone{"tall", "zh", kTall},
                                         Phone{"tall", "en", kTall}, Phone{"tall", "ja", kTall}));

} // namespace
} // namespace lk
