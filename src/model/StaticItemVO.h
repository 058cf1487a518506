#pragma once

#include "engine/core/Math.h"
#include "foundation/math/TXDirection.h"

#include <memory>
#include <vector>

namespace lk {

class Columns;

enum class StaticItemInPlace {
    Undefined = 0,
    /// Chosen in the shop and being placed; never stored.
    InShop = 1,
    InScene = 2,
    InStore = 3,
};

/// A piece of furniture, a wall piece or a floor tile that the restaurant owns.
struct StaticItemVO {
    /// 0 until the piece is stored.
    int id = 0;
    int csvId = 0;
    int x = 0;
    int y = 0;
    TXDirection direction = TXDirection::undefined;
    StaticItemInPlace place = StaticItemInPlace::Undefined;
    /// The desk of a chair, or the chair of a desk. Not stored.
    std::weak_ptr<StaticItemVO> pairItem;

    static std::shared_ptr<StaticItemVO> createFromBuying(int csvId);
    static std::shared_ptr<StaticItemVO> createFromWall(Vec2i pos, TXDirection dir, int csvId, StaticItemInPlace place);

    /// The kind (STATICITEM_TYPE_...) that the sheet gives this piece.
    [[nodiscard]] int type() const;
    [[nodiscard]] Vec2i tile() const { return {x, y}; }
    void setTile(Vec2i tile) {
        x = tile.x;
        y = tile.y;
    }

    static constexpr const char* kTable = "StaticItemVO";
    void columns(Columns& c);
};

using StaticItemList = std::vector<std::shared_ptr<StaticItemVO>>;

} // namespace lk
