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

    /// Paints what `list` paints inside `areas` over what is there, as a window that keeps its picture
    /// and draws only what changed.
    void repaint(const DrawList& list, std::span<const RectInt> areas);
    Vec2i size() const { return _size; }
    bool operator==(const Picture&) const = default;

    /// Red, green and blue.
    Pixel at(Vec2i point) const { return _pixels.at(static_cast<std::size_t>(point.y) * _size.x + point.x); }
    /// Throws when the file cannot be written.
    void savePng(const std::string& path) const;

private:
    void paint(const DrawList& list, const RectInt& wanted);

    Vec2i _size;
    std::vector<Pixel> _pixels;
};

} // namespace lk
