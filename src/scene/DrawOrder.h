#pragma once

/// The sorting orders of the restaurant's sprites. Whatever stands upright is sorted by its depth
/// (TXMath::calcSortOrder), and has ten orders for its own parts.
namespace lk::DrawOrder {

inline constexpr int kPerDepth = 10;
inline constexpr int kGround = -1'000'000;
inline constexpr int kFloor = kGround + 1;
/// The depth of something that flies over everything else.
inline constexpr int kAirborneDepth = 100'000;

} // namespace lk::DrawOrder
