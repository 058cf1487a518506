#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace lk {

/// A picture that a back end can draw from: rows of straight-alpha RGBA bytes, top first.
class Texture {
public:
    /// Transparent, to be written to.
    explicit Texture(Vec2i size) : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y * 4) {}

    Vec2i size() const { return _size; }
    std::span<const std::uint8_t> pixels() const { return _pixels; }
    /// Replaces an area with tightly packed rows.
    void write(const RectInt& area, std::span<const std::uint8_t> rgba);

private:
    Vec2i _size;
    std::vector<std::uint8_t> _pixels;
};

} // namespace lk
