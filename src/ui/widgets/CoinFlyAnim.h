#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace lk::gui {
class Image;
class Widget;
} // namespace lk::gui

/// Icons that fly across the screen to where their kind is kept. `uiPos` is in the root's space.
namespace lk::CoinFlyAnim {

inline constexpr int kMostCopies = 6;

/// `num` copies of a counter's icon, at least one and at most kMostCopies, fly to it one after another.
void makeFly(const gui::Image& icon, std::string_view sfxType, Vec2 uiPos, int num);
/// One picture flies to the centre of `toIcon`, shrinking and fading.
void makeFly(std::string_view iconUrl, std::string_view sfxType, const gui::Widget& toIcon, Vec2 uiPos);

} // namespace lk::CoinFlyAnim
