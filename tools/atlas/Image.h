#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace lk::packer {

struct Texel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// Straight-alpha texels, top row first.
class Image {
public:
    explicit Image(Vec2i size) : _size(size), _texels(static_cast<std::size_t>(size.x) * size.y) {}
    /// From what bytes() gave.
    Image(Vec2i size, std::string_view bytes);

    Vec2i size() const { return _size; }
    Texel& at(Vec2i point) { return _texels[point.y * _size.x + point.x]; }
    const Texel& at(Vec2i point) const { return _texels[point.y * _size.x + point.x]; }
    std::string_view bytes() const { return {reinterpret_cast<const char*>(_texels.data()), _texels.size() * 4}; }

    /// The smallest rectangle around all that is not transparent, or one texel if nothing is.
    RectInt visibleArea() const;
    /// A picture of `size` that has `area` at `offset`, and around it the area's edge repeated.
    Image padded(const RectInt& area, Vec2i offset, Vec2i size) const;
    /// Gives transparent texels near visible ones their colour, so that filtering leaves no dark fringe.
    void bleed(int distance);
    void paste(const Image& image, Vec2i position);

private:
    Vec2i _size;
    std::vector<Texel> _texels;
};

/// Stretches an SVG document over `size` texels. It is drawn at twice that and halved, which hides the
/// hairlines where two shapes abut.
Image rasterise(std::string_view svg, Vec2 documentSize, Vec2i size);
std::string renderPng(std::string_view svg, Vec2 documentSize, Vec2i size);

} // namespace lk::packer
