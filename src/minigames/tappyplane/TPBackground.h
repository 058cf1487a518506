#pragma once

#include "engine/world/Node.h"

namespace lk {

/// The far peaks and the sky, which pass more slowly than the ground.
class TPBackground : public Node {
public:
    static constexpr float TOTAL_WIDTH = 8;
    static constexpr float MOVE_SPEED = 0.5F;

    TPBackground();

    void moveStep(float dt);
    void playWinAnim();
};

} // namespace lk
