#pragma once

#include "engine/world/SpriteNode.h"

namespace lk {

/// The pavilion's eave, along the top of the screen and in proportion to the board.
class C3TopBg : public SpriteNode {
public:
    C3TopBg();

private:
    void update() override;
};

/// The lotus pond, along the bottom of the screen and as wide as that.
class C3BottomBg : public SpriteNode {
public:
    C3BottomBg();

private:
    void update() override;
};

} // namespace lk
