/*
 * Creates pieces of furniture, finds their kind in the sheet and lists the columns that are saved.
 */
#include "model/StaticItemVO.h"

#include "engine/services/Database.h"
#include "foundation/config/ConfigModel.h"

namespace lk {

std::shared_ptr<StaticItemVO> StaticItemVO::createFromBuying(int csvId) {
    // The tile and direction are only a starting point until the piece is placed.
    return createFromWall({0, 0}, TXDirection::BR, csvId, StaticItemInPlace::InShop);
}

std::shared_ptr<StaticItemVO> StaticItemVO::createFromWall(Vec2i pos, TXDirection dir, int csvId,
                                                           StaticItemInPlace place) {
    // `id` is left at 0, which marks the piece as not stored yet.
    return std::make_shared<StaticItemVO>(
        StaticItemVO{.csvId = csvId, .x = pos.x, .y = pos.y, .direction = dir, .place = place});
}

int StaticItemVO::type() const {
    return sheets().staticitemDic[csvId].type;
}

void StaticItemVO::columns(Columns& c) {
    c("id", id)("csvId", csvId)("x", x)("y", y)("direction", direction)("place", place);
}

} // namespace lk
