#pragma once

#include "scene/VWWorldObj.h"

namespace lk {

/// One tile's length of wall. In decoration mode a tap on it asks for another skin. At other times it
/// takes taps and does nothing, so that they do not reach a building that it hides.
class VWWall final : public VWWorldObj {
public:
    static VWWall& create(Vec2i tile, TXDirection direction, int csvId);
    VWWall(Vec2i tile, TXDirection direction, int csvId);

    /// The skin's row in the furniture sheet.
    int csvId() const { return _csvId; }
    void changeCsv(int csvId);

protected:
    void onPointerClick(const PointerEvent&) override;

private:
    void setDirection(TXDirection direction);

    int _csvId = 0;
    SpriteNode& itemSpr;
};

} // namespace lk
