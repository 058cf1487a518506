/*
 * Scrolls two identical panels set one TOTAL_WIDTH apart; after each width the node jumps back by
 * as much, and since both look alike the jump does not show.
 */
#include "minigames/tappyplane/TPBackground.h"

#include "engine/core/Tween.h"
#include "minigames/tappyplane/TPDefines.h"

namespace lk {

TPBackground::TPBackground() {
    for (const float panelX : {0.0F, TOTAL_WIDTH})
        add<SpriteNode>(TPDefines::sprite("backdrop"), TPDefines::kBackgroundOrder).setX(panelX);
}

void TPBackground::moveStep(float dt) {
    setX(x() - MOVE_SPEED * dt);
    if (x() < -TOTAL_WIDTH)
        setX(x() + TOTAL_WIDTH);
}

void TPBackground::playWinAnim() {
    tween(this).scaleTo(1.4F, 0.5F, Ease::BackOut);
}

} // namespace lk
