#pragma once

#include "engine/core/Math.h"

#include <array>
#include <string>
#include <vector>

namespace lk {

class DrawList;

/// A frame drawn without a display, as the window would show it.
class Picture {
public:
    using Pixel = std::array<std::uint8_t, 3>;

    Picture(const DrawList& list, Vec2i size);

    /// Red, green and blue.
    Pixel at(Vec2i point) const { return _pixels.at(static_cast<std::size_t>(point.y) * _size.x + point.x); }
    /// Throws when the file cannot be written.
    void savePng(const std::string& path) const;

private:
    Vec2i _size;
    std::vector<Pixel> _pixels;
};

} // namespace lk
