/*
 * Shows a cleaver chopping in a loop and ends the play as won when a timer fires. The constructor
 * builds the scene and its tween; setUp only starts the timer.
 */
#include "minigames/qieqiele/QieQieLeMainController.h"

#include "engine/core/Tween.h"
#include "foundation/time/TXTimer.h"
#include "minigames/frame/MinigameView.h"

namespace lk {
namespace {

constexpr auto kAtlas = "qieqiele";
constexpr double kPlaySeconds = 3;

/// In the backdrop's space, so that the blade meets the board on every screen.
constexpr Vec2 kCleaverGrip{1.75F, -0.56F};
constexpr float kRaisedDegrees = -32;

} // namespace

QieQieLeMainController::QieQieLeMainController() : MinigameController({}) {
    auto& cleaver = add<MinigameBackdrop>(kAtlas).add<SpriteNode>(MinigameView::sprite(kAtlas, "cleaver"));
    cleaver.setPosition(kCleaverGrip);
    // One chop takes 0.22 + 0.08 + 0.06 = 0.36 seconds, so about eight fit into kPlaySeconds.
    tween(&cleaver).rotateTo(kRaisedDegrees, 0.22F, Ease::SineOut).rotateTo(0, 0.08F, Ease::SineIn).wait(0.06F).loop();
}

void QieQieLeMainController::setUp() {
    gameStart();
}

void QieQieLeMainController::gameStart() {
    TXTimer::scheduleOnce(
        this, [this] { finish(true); }, kPlaySeconds);
}

} // namespace lk
