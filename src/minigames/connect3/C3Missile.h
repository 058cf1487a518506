#pragma once

#include "engine/world/SpriteNode.h"

namespace lk {

/// A firework that flies straight to a gem and bursts there.
class C3Missile : public SpriteNode {
public:
    /// `speed` is in cells a second.
    explicit C3Missile(float speed);

    void flyFromToPos(Vec2 fromPos, Vec2 toPos);

private:
    void explode();

    float _speed;
};

} // namespace lk
