/*
 * Rasterizes a draw list in memory, one triangle at a time. Each batch's clip is cut to the wanted
 * area, Triangle finds the covered pixels and their corner weights, Sampler filters the texture
 * there, and blend() lays the tinted result over the pixel. Colours stay premultiplied from
 * toShade() to blend(), so filtering and mixing need no division by alpha. The constructor paints
 * everything at once, while repaint() keeps the ground in a second buffer and rebuilds only the
 * given areas.
 */
#include "engine/headless/Picture.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <png.h>

#include <stdexcept>

namespace lk {
namespace {

/// Premultiplied, each channel from 0 to 1.
using Shade = glm::vec4;

// Dividing by 255 twice both scales the channel and premultiplies it: red 200 with alpha 128 gives
// about 0.39.
Shade toShade(const std::uint8_t* rgba) {
    const float alpha = rgba[3] / 255.0F;
    return {glm::vec3(rgba[0], rgba[1], rgba[2]) * (alpha / 255), alpha};
}

/// Filters a texture for one triangle. Where a pixel covers several texels it averages a grid of
/// bilinear samples over that footprint.
class Sampler {
public:
    /// `acrossPixel` and `downPixel` are how far the texture coordinates move from one pixel to the next.
    Sampler(const Texture& texture, Vec2 acrossPixel, Vec2 downPixel)
        : _texels(texture.pixels().data()), _size(texture.size()), _across(acrossPixel * Vec2(_size)),
          _down(downPixel * Vec2(_size)), _taps(tapsAlong(_across), tapsAlong(_down)) {}

    Shade at(Vec2 uv) const {
        Shade sum{0};
        for (int row = 0; row < _taps.y; ++row)
            for (int column = 0; column < _taps.x; ++column) {
                // Centres the samples in equal cells of the pixel's footprint: two taps lie at
                // -0.25 and 0.25 of the step, a single one at 0.
                const Vec2 offset = (Vec2(column, row) + 0.5F) / Vec2(_taps) - 0.5F;
                sum += bilinear(uv * Vec2(_size) + _across * offset.x + _down * offset.y);
            }
        return sum / static_cast<float>(_taps.x * _taps.y);
    }

private:
    // A step of 4 texels gives 4 / 1.8, rounded up to 3 taps. A step of zero still gets one, and
    // long steps stop at 6, which bounds the work at 36 samples a pixel.
    static int tapsAlong(Vec2 step) {
        constexpr float kTexelsPerTap = 1.8F;
        constexpr float kMostTaps = 6;
        return static_cast<int>(std::clamp(std::ceil(length(step) / kTexelsPerTap), 1.0F, kMostTaps));
    }

    // Texel centres lie at halves, hence the shift: point 1.0 becomes 0.5, an even mix of texels 0
    // and 1. Clamping repeats the edge texels outside the texture and keeps the reads in bounds.
    Shade bilinear(Vec2 point) const {
        const Vec2 inside = glm::clamp(point - 0.5F, Vec2(0), Vec2(_size - 1));
        const Vec2i low = inside;
        const Vec2i high = glm::min(low + 1, _size - 1);
        const Vec2 weight = inside - Vec2(low);
        return glm::mix(glm::mix(texel(low.x, low.y), texel(high.x, low.y), weight.x),
                        glm::mix(texel(low.x, high.y), texel(high.x, high.y), weight.x), weight.y);
    }

    Shade texel(int x, int y) const { return toShade(_texels + (y * _size.x + x) * 4); }

    const std::uint8_t* _texels;
    Vec2i _size;
    Vec2 _across;
    Vec2 _down;
    Vec2i _taps;
};

/// A triangle on a fine integer grid, so that a pixel on an edge belongs to exactly one of the two
/// triangles that share it.
class Triangle {
public:
    using Corners = std::array<DrawList::Vertex, 3>;

    explicit Triangle(const Corners& corners) : _corners(corners) {
        // A negative area means the opposite winding. Swapping two corners turns it round, so
        // triangles of either winding are painted and covers() can take positive as inside. The
        // area is measured again because the swap flips its sign.
        if (side(0, snap(_corners[0].position)) < 0)
            std::swap(_corners[1], _corners[2]);
        _area = side(0, snap(_corners[0].position));
    }

    /// Calls `paint(pixel, shade)` for each covered pixel whose centre is inside `clip`.
    template <class Paint>
    void fill(const Texture* texture, const Rect& clip, Paint paint) const {
        // Also keeps weightsAt() from dividing by zero.
        if (_area == 0)
            return;
        // Stands in for a missing texture, so that the same path yields the tint alone. It is
        // built once, at the first triangle with an area.
        static const Texture kWhite = whiteTexture();
        const Vec2 origin = _corners[0].position;
        // The weights change linearly, so the step measured from the first corner holds for the
        // whole triangle.
        const Sampler sampler(texture ? *texture : kWhite, uvAt(weightsAt(snap(origin + Vec2(1, 0)))) - _corners[0].uv,
                              uvAt(weightsAt(snap(origin + Vec2(0, 1)))) - _corners[0].uv);
        const RectInt pixels = boundsWithin(clip);
        for (int y = pixels.y; y < pixels.yMax(); ++y)
            for (int x = pixels.x; x < pixels.xMax(); ++x)
                if (const Point center = Point(x, y) * kGrid + kGrid / 2; covers(center)) {
                    const glm::vec3 weights = weightsAt(center);
                    paint(Vec2i{x, y}, sampler.at(uvAt(weights)) * tintAt(weights));
                }
    }

private:
    using Point = glm::vec<2, std::int64_t>;
    static constexpr std::int64_t kGrid = 256;

    static Texture whiteTexture() {
        Texture white({1, 1});
        white.write({0, 0, 1, 1}, std::array<std::uint8_t, 4>{255, 255, 255, 255});
        return white;
    }

    static Point snap(Vec2 position) {
        // Coordinates reach 2.56e8 on the grid and differences 5.12e8, so each product stays near
        // 2.6e17.
        constexpr float kFarthest = 1e6F; // keeps the products below within 64 bits
        return glm::round(glm::clamp(position, -kFarthest, kFarthest) * static_cast<float>(kGrid));
    }

    /// Twice the area between a point and the edge opposite a corner; positive on the inside.
    std::int64_t side(int corner, Point point) const {
        const Point from = snap(_corners[(corner + 1) % 3].position);
        const Point edge = snap(_corners[(corner + 2) % 3].position) - from;
        return edge.x * (point.y - from.y) - edge.y * (point.x - from.x);
    }

    // The nudges settle points that lie exactly on an edge. Triangles on either side of a shared
    // edge get opposite signs for the nudged point, so one takes the pixel and the other leaves
    // it, with neither a gap nor a double blend. The nudge down matters for horizontal edges,
    // along which a step to the right changes nothing.
    bool covers(Point point) const {
        for (int corner = 0; corner < 3; ++corner) {
            std::int64_t distance = side(corner, point);
            // A point on the edge goes with its right-hand neighbour, or else with the one below.
            if (distance == 0)
                distance = side(corner, point + Point(1, 0));
            if (distance == 0)
                distance = side(corner, point + Point(0, 1));
            if (distance < 0)
                return false;
        }
        return true;
    }

    RectInt boundsWithin(const Rect& clip) const {
        const auto& [a, b, c] = _corners;
        const Vec2 low = glm::floor(glm::min(a.position, glm::min(b.position, c.position)));
        const Vec2 high = glm::ceil(glm::max(a.position, glm::max(b.position, c.position)));
        // Rounding the clip selects pixels by their centres: a left side at 2.4 starts with pixel
        // 2, whose centre is 2.5, and one at 2.6 starts with pixel 3. The upper bounds are
        // exclusive.
        return RectInt::between(glm::round(glm::clamp(low, clip.min(), clip.max())),
                                glm::round(glm::clamp(high, clip.min(), clip.max())));
    }

    // The three weights add up to 1, and a corner has weight 1 at its own position.
    glm::vec3 weightsAt(Point point) const {
        return glm::vec3(side(0, point), side(1, point), side(2, point)) / static_cast<float>(_area);
    }

    Vec2 uvAt(glm::vec3 weights) const {
        return _corners[0].uv * weights.x + _corners[1].uv * weights.y + _corners[2].uv * weights.z;
    }

    Shade tintAt(glm::vec3 weights) const {
        Shade tint{0};
        // Each corner is premultiplied before mixing, so a transparent corner adds none of its
        // colour.
        for (int corner = 0; corner < 3; ++corner)
            tint += toShade(_corners[corner].color.data()) * weights[corner];
        return tint;
    }

    Corners _corners;
    std::int64_t _area;
};

// The shade already carries its alpha, so only the pixel below is scaled: 0.25 with alpha 0.5 over
// 200 gives 63.75 + 100, stored as 164. Adding 0.5 makes the cast round to nearest.
Picture::Pixel blend(Picture::Pixel below, Shade shade) {
    for (int channel = 0; channel < 3; ++channel) {
        const float value = shade[channel] * 255 + below[channel] * (1 - shade.a);
        below[channel] = static_cast<std::uint8_t>(std::clamp(value + 0.5F, 0.0F, 255.0F));
    }
    return below;
}

} // namespace

Picture::Picture(const DrawList& list, Vec2i size) : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y) {
    const RectInt all{0, 0, size.x, size.y};
    fill(_pixels, list, all);
    draw(_pixels, list, all);
}

void Picture::repaint(const DrawList& list, std::span<const RectInt> areas, std::span<const RectInt> groundAreas,
                      DrawList::Cut cut) {
    // Takes effect on the first call, when the ground is still empty; later calls keep what was
    // painted before.
    _ground.resize(_pixels.size());
    const RectInt all{0, 0, _size.x, _size.y};
    for (const RectInt& area : groundAreas)
        fill(_ground, list, area);
    // The ground has to be finished before the areas are copied from it.
    DrawList part;
    part.beginPart(list, groundAreas, DrawList::Layers::kGround, cut);
    draw(_ground, part, all);
    for (const RectInt& wanted : areas) {
        // Trimming to the picture keeps the row copies inside both buffers.
        const RectInt area = onPicture(wanted);
        for (int y = area.y; y < area.yMax(); ++y) {
            const auto row = static_cast<std::ptrdiff_t>(y) * _size.x + area.x;
            std::copy_n(_ground.begin() + row, area.width, _pixels.begin() + row);
        }
    }
    // Painted last, since the copy has just replaced these pixels with bare ground.
    part.beginPart(list, areas, DrawList::Layers::kAboveGround, cut);
    draw(_pixels, part, all);
}

void Picture::fill(std::vector<Pixel>& pixels, const DrawList& list, const RectInt& wanted) const {
    const RectInt area = onPicture(wanted);
    const Color background = list.background();
    // Blending with alpha 1 ignores the background's own alpha and rounds as all other painting
    // does.
    const Pixel plain = blend({}, {background.r, background.g, background.b, 1});
    for (int y = area.y; y < area.yMax(); ++y)
        std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * _size.x + area.x, area.width, plain);
}

void Picture::draw(std::vector<Pixel>& pixels, const DrawList& list, const RectInt& wanted) const {
    const RectInt area = onPicture(wanted);
    const auto paint = [&](Vec2i point, Shade shade) {
        Pixel& pixel = pixels[point.y * _size.x + point.x];
        pixel = blend(pixel, shade);
    };

    const Rect within{static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
                      static_cast<float>(area.height)};
    const auto vertices = list.vertices();
    for (const DrawList::Batch& batch : list.batches()) {
        // Cutting the clip to the area also keeps the unchecked pixel index within the buffer.
        const Rect clip = batch.clip.intersection(within);
        const auto indices = list.indices().subspan(batch.firstIndex, batch.indexCount);
        for (std::size_t i = 0; i < indices.size(); i += 3)
            Triangle({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]})
                .fill(batch.texture, clip, paint);
    }
}

void Picture::savePng(const std::string& path) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(_size.x),
                    .height = static_cast<png_uint_32>(_size.y),
                    .format = PNG_FORMAT_RGB};
    // A row stride of 0 tells libpng that the rows are packed without padding, as _pixels holds
    // them.
    if (!png_image_write_to_file(&image, path.c_str(), 0, _pixels.data(), 0, nullptr))
        throw std::runtime_error("Cannot write " + path + ": " + image.message);
}

} // namespace lk
