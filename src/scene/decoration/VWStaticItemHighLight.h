#pragma once

#include "engine/world/SpriteNode.h"
#include "foundation/math/TXDirection.h"

namespace lk {

/// The mark under the selected piece of furniture: its tile, green where the piece may stand and red
/// where it may not, and an arrow for the way it faces.
class VWStaticItemHighLight final : public Node {
public:
    explicit VWStaticItemHighLight(TXDirection direction);

    void setDirection(TXDirection direction);
    void setColor(bool isGreen);
    bool isGreen() const;
    /// Puts the tile under the sprite of this sorting order, and the arrow over it, where no piece can hide it.
    void sortAround(int sortingOrder);

private:
    SpriteNode& _highlight;
    SpriteNode& _arrow;
};

} // namespace lk
