#pragma once

#include "minigames/blockshift/BSBlockVO.h"
#include "minigames/frame/MinigameView.h"

/// The block puzzle's pictures, in each of which a cell is one unit.
namespace lk::BSArt {

inline constexpr auto kAtlas = "blockshift";

/// Sorting orders, from the back.
enum Order { kFurnitureOrder, kCellOrder, kHoverOrder, kBlockOrder, kHeldOrder, kEffectOrder };

inline const Sprite* sprite(std::string_view name) {
    return MinigameView::sprite(kAtlas, name);
}

/// Null for no colour.
inline const Sprite* tile(BSGridCellVO::Colour color) {
    return color == BSGridCellVO::COLOR_NONE ? nullptr : sprite("tile" + std::to_string(color));
}

} // namespace lk::BSArt
