#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/DrawList.h"

#include <array>
#include <string>
#include <vector>

namespace lk {

/// A frame drawn without a display, as the window would show it.
class Picture {
public:
    using Pixel = std::array<std::uint8_t, 3>;

    Picture(const DrawList& list, Vec2i size);

    /// Paints what `list` paints inside `areas` over what is there, as a window that keeps its picture
    /// and draws only what changed: it keeps the picture of the list's ground layer apart, paints that
    /// again inside `groundAreas`, and starts each area from a copy of it. The triangles are kept inside
    /// the areas as `cut` says.
    void repaint(const DrawList& list, std::span<const RectInt> areas, std::span<const RectInt> groundAreas,
                 DrawList::Cut cut = DrawList::Cut::kClipped);
    Vec2i size() const { return _size; }
    /// The pictures shown are the same.
    bool operator==(const Picture& other) const { return _size == other._size && _pixels == other._pixels; }

    /// Red, green and blue.
    Pixel at(Vec2i point) const { return _pixels.at(static_cast<std::size_t>(point.y) * _size.x + point.x); }
    /// Throws when the file cannot be written.
    void savePng(const std::string& path) const;

private:
    /// Fills the area with the list's background.
    void fill(std::vector<Pixel>& pixels, const DrawList& list, const RectInt& wanted) const;
    /// Paints the list over what is there.
    void draw(std::vector<Pixel>& pixels, const DrawList& list, const RectInt& wanted) const;
    RectInt onPicture(const RectInt& area) const { return area.intersection({0, 0, _size.x, _size.y}); }

    Vec2i _size;
    std::vector<Pixel> _pixels;
    /// The ground layer alone, once repainted.
    std::vector<Pixel> _ground;
};

} // namespace lk
