#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lk {

/// Rows of RGBA bytes, top first, and their size in texels.
struct TexelRows {
    Vec2i size{0, 0};
    std::vector<std::uint8_t> rgba;
};

/// The picture at half its width and height, rounded down: each texel is the mean of the two by two that
/// it stands for, channel by channel and rounded to the nearest, as a graphics card makes a smaller copy.
/// A side of one texel stays one texel.
TexelRows halved(std::span<const std::uint8_t> rgba, Vec2i size);

/// `count` copies of the picture, each half the one before, the first half of `rgba`.
std::vector<TexelRows> halvings(std::span<const std::uint8_t> rgba, Vec2i size, int count);

} // namespace lk
