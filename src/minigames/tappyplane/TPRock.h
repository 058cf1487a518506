#pragma once

#include "engine/world/SpriteNode.h"

#include <array>

namespace lk {

/// A picture of a rock, and how far its tip is from its root: negative for one that hangs.
struct TPRockTemplate {
    const char* spriteName;
    float reach;
};

// The same lengths are drawn in content/art/tappyplane/rocks.py.
inline constexpr std::array<TPRockTemplate, 3> rockTemplateList{{{"rock0", 2.0F}, {"rock1", 2.3F}, {"rock2", 2.55F}}};
inline constexpr std::array<TPRockTemplate, 3> rockDownTemplateList{
    {{"rockDown0", -2.0F}, {"rockDown1", -2.3F}, {"rockDown2", -2.55F}}};

/// A spire of limestone with its root on the node's position, and the star that floats off its tip.
class TPRock : public SpriteNode {
public:
    explicit TPRock(const TPRockTemplate& rock);
};

/// A star to fly through.
class TPStar : public Node {
public:
    TPStar();

    /// Destroys the star and leaves a flash in its place.
    void collect();
};

} // namespace lk
