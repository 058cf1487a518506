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

/// The bytes of an atlas file.
std::string packAtlas(std::span<const Drawing> drawings);

} // namespace lk::packer
