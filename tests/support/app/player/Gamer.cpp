/*
 * Sees a launched mini-game through from the fade-in to the restaurant's return. playMinigame()
 * waits for the controller, picks the way to play by scene name, confirms the result and answers
 * the windows that follow. Waits that run out throw Stuck, which is left to the caller.
 */
#include "support/app/player/Gamer.h"

#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "minigames/frame/MinigameController.h"
#include "scene/DinerSceneView.h"
#include "support/app/ArcadePlayers.h"
#include "support/app/BoardPlayers.h"

namespace lk {
namespace {

constexpr double kFadeSeconds = 1.1;
/// What a mission has unlocked is announced a moment after its visitor's last word.
constexpr double kSecondsUntilNews = 1.2;
constexpr double kSecondsPerMove = 2.5;

bool isOver() {
    return !GameFacade::vDiner->minigame();
}

} // namespace

bool Gamer::playMinigame() {
    if (isOver() || GameFacade::vDiner->minigame()->scenename.empty())
        return false;
    // The launch is noted in the scene before the controller runs, so the two are awaited
    // separately.
    _hands.waitUntil([] { return static_cast<bool>(MinigameController::running); }, "the mini-game");
    _hands.think(kFadeSeconds);
    // One that was given up before may end while the screen is dark.
    if (isOver())
        return true;
    play(GameFacade::vDiner->minigame()->scenename);

    // The game may end by itself or ask for a tap first, so either ends the wait.
    _hands.waitUntil([this] { return isOver() || _hands.game().sees("yesBtn"); }, "the result");
    if (!isOver())
        _hands.tap("yesBtn");
    _hands.waitUntil(isOver, "the restaurant");
    _hands.think(kFadeSeconds);
    _reader.answerAllWindows();
    // The windows are answered twice, because the news appears only after the first round.
    _hands.think(kSecondsUntilNews);
    _reader.answerAllWindows();
    return true;
}

// A scene name that matches none of these is not played; the caller then just waits for a result.
void Gamer::play(std::string_view scenename) {
    if (scenename == "Connect3")
        linkGems();
    else if (scenename == "BlockShift")
        placeBlocks();
    else if (scenename == "TappyPlane")
        flyLikeAPerson(_hands.game());
    else if (scenename == "KillMole")
        whackLikeAPerson(_hands.game());
    else if (scenename == "FanFanLe")
        pairLikeAPerson(_hands.game());
}

void Gamer::linkGems() {
    _hands.tap("yesBtn");
    while (Match3Player::waitForTurn(_hands.game())) {
        _hands.think(kSecondsPerMove);
        Match3Player::trace(_hands.game(), Match3Player::bestChain());
        // The trace leaves the finger down, and lifting it completes the chain.
        _hands.game().release();
    }
}

void Gamer::placeBlocks() {
    _hands.tap("yesBtn").think(kSecondsPerMove);
    // The controller is tested first on every round, as it may be gone after the last move.
    while (MinigameController::running && !MinigameController::running->isSettled()) {
        const auto move = BlockPlayer::bestMove();
        if (!move)
            throw Stuck("no block fits, yet the puzzle goes on");
        BlockPlayer::hold(_hands.game(), *move);
        _hands.game().release();
        _hands.think(kSecondsPerMove);
    }
}

} // namespace lk
