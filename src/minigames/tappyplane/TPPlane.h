#pragma once

#include "engine/world/SpriteNode.h"

namespace lk {

/// The bamboo-and-silk flyer. It climbs while a finger is down and sinks while none is, and reports
/// the stars and rocks that it touches.
class TPPlane : public SpriteNode {
public:
    static constexpr float touchUpSpeed = 2;
    static constexpr float dropSpeed = 2;

    TPPlane();

    void moveStep(float dt);
    void playWinAnim();
    void playLoseAnim();

private:
    void onContact(Node& other) override;

    /// Upwards, in units a second. It follows the finger with a lag, which gives the plane its weight.
    float _smoothVelocity = 0;
};

/// A wisp of cloud that the plane leaves behind; it shrinks away by itself.
class TPPuff : public SpriteNode {
public:
    TPPuff();
};

} // namespace lk
