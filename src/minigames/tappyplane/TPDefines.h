#pragma once

#include "minigames/frame/MinigameView.h"

/// What the parts of the flying game's scene agree on.
namespace lk::TPDefines {

inline constexpr auto kRockTag = "tp_rock";
inline constexpr auto kStarTag = "tp_star";

/// Sorting orders, from the back. The ground hides the rocks' feet and a plane that has crashed.
enum Order { kBackgroundOrder, kRockOrder, kPuffOrder, kStarOrder, kPlaneOrder, kPropellerOrder, kGroundOrder };

inline const Sprite* sprite(std::string_view name) {
    return MinigameView::sprite("tappyplane", name);
}

} // namespace lk::TPDefines
