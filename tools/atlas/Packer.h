#pragma once

#include "engine/core/Math.h"

#include <array>
#include <string>

namespace lk::packer {

/// One entry of a sprite list. Lengths are art pixels.
struct Drawing {
    std::string name;
    std::string svg;
    Vec2 size;
    Vec2 pivot;
    float pixelsPerUnit;
    /// Texels for each art pixel.
    float density;
    std::array<float, 4> slices;
};

/// The bytes of an atlas file. One whose pictures are drawn at about their own size gets no smaller copies.
std::string packAtlas(std::span<const Drawing> drawings, bool isDrawnAtOwnSize = false);

} // namespace lk::packer
