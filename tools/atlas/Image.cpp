/*
 * Turns SVG text into texels or PNG bytes and prepares the texels for an atlas. Cairo delivers
 * colours multiplied by alpha, while Image holds them unmultiplied, so `rasterise` converts as it
 * scales down. The Image methods then find the visible part, copy it with its edges extended, give
 * colour to transparent texels and place one image inside another. Averages are taken as integer
 * sums weighted by alpha and divided in one place.
 */
#include "Image.h"

#include <glm/common.hpp>
#include <glm/vec4.hpp>
#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace lk::packer {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
/// Red, green and blue, each weighted by alpha, and alpha.
using WeightedSum = glm::ivec4;

// Divides by the summed weight and rounds to nearest. `sum.a` must be above 0, which both callers
// check first. The alpha to store comes separately, because a bled texel has a colour but stays
// transparent.
Texel colourOf(WeightedSum sum, int alpha) {
    const auto channel = [&](int value) { return static_cast<std::uint8_t>((value + sum.a / 2) / sum.a); };
    return {channel(sum.r), channel(sum.g), channel(sum.b), static_cast<std::uint8_t>(alpha)};
}

Surface render(std::string_view svg, Vec2 documentSize, Vec2i size) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), &cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), &cairo_destroy);
    // Maps document units to pixels, each axis on its own, so a size of other proportions
    // stretches the picture.
    cairo_scale(canvas.get(), size.x / double{documentSize.x}, size.y / double{documentSize.y});

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), &g_object_unref);
    const RsvgRectangle viewport{0, 0, documentSize.x, documentSize.y};
    if (!document || !rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error)) {
        // Copied first, because freeing the error frees its message too.
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
    // Cairo may hold back drawing; it must be finished before anyone reads the pixels directly.
    cairo_surface_flush(surface.get());
    return surface;
}

} // namespace

Image::Image(Vec2i size, std::string_view bytes) : Image(size) {
    // Copies no more than the image holds; shorter input leaves the remaining texels as the
    // constructor made them.
    bytes.copy(reinterpret_cast<char*>(_texels.data()), _texels.size() * 4);
}

RectInt Image::visibleArea() const {
    // Both corners start inside out, so the first visible texel sets them. `high` is exclusive: a
    // single texel at (3, 5) gives (3, 5) to (4, 6).
    Vec2i low = _size;
    Vec2i high{0, 0};
    for (Vec2i point{0, 0}; point.y < _size.y; ++point.y)
        for (point.x = 0; point.x < _size.x; ++point.x)
            if (at(point).a > 0) {
                low = glm::min(low, point);
                high = glm::max(high, point + 1);
            }
    // A fully transparent image yields one texel instead of an empty area, which `padded` could
    // not clamp to.
    return high.x > 0 ? RectInt::between(low, high) : RectInt{0, 0, 1, 1};
}

// Puts `area` at `offset` and fills the rest with its nearest edge texel. With an area from x = 10
// to 14 and an offset of 2, column 0 asks for 8 and gets 10, column 2 gets 10, and column 7 asks
// for 15 and gets 13. The area must not be empty.
Image Image::padded(const RectInt& area, Vec2i offset, Vec2i size) const {
    Image result(size);
    for (Vec2i point{0, 0}; point.y < size.y; ++point.y)
        for (point.x = 0; point.x < size.x; ++point.x)
            result.at(point) = at(glm::clamp(point - offset + area.min(), area.min(), area.max() - 1));
    return result;
}

// Filtering mixes neighbouring texels even when they are transparent, so their colour shows at the
// edges. This spreads the visible colours outwards by `distance` texels and leaves alpha at 0.
void Image::bleed(int distance) {
    // Each pass colours one more ring. A weight is a texel's alpha, or 1 once it has been given a colour.
    std::vector<std::uint8_t> weights(_texels.size());
    std::ranges::transform(_texels, weights.begin(), &Texel::a);
    const auto sumAround = [&](int x, int y) {
        WeightedSum sum{0};
        for (int row = std::max(y - 1, 0); row <= std::min(y + 1, _size.y - 1); ++row)
            for (int column = std::max(x - 1, 0); column <= std::min(x + 1, _size.x - 1); ++column)
                if (const int weight = weights[row * _size.x + column]) {
                    const Texel& texel = at({column, row});
                    // The fourth part adds up the weights themselves. Reds of 200 at alpha 255 and
                    // 100 at alpha 51 give 56100 over 306, which is 183.
                    sum += WeightedSum(texel.r, texel.g, texel.b, 1) * weight;
                }
        return sum;
    };

    for (int pass = 0; pass < distance; ++pass) {
        // The pass reads the old weights and marks the new ones in a copy. Otherwise a texel
        // coloured a moment ago would feed the next, and colour would run along the scan
        // direction.
        auto nextWeights = weights;
        for (int y = 0; y < _size.y; ++y)
            for (int x = 0; x < _size.x; ++x) {
                if (weights[y * _size.x + x] > 0)
                    continue;
                if (const WeightedSum sum = sumAround(x, y); sum.a > 0) {
                    at({x, y}) = colourOf(sum, 0);
                    // The smallest weight: enough to colour the next ring and to keep later passes
                    // from changing this texel.
                    nextWeights[y * _size.x + x] = 1;
                }
            }
        weights = std::move(nextWeights);
    }
}

// Replaces whole rows, transparent texels included, without blending or clipping, so the image
// must lie entirely inside this one.
void Image::paste(const Image& image, Vec2i position) {
    for (int row = 0; row < image._size.y; ++row)
        std::copy_n(&image.at({0, row}), image._size.x, &at(position + Vec2i(0, row)));
}

Image rasterise(std::string_view svg, Vec2 documentSize, Vec2i size) {
    // Drawn at twice the size, so that each texel is the mean of four pixels.
    const Surface surface = render(svg, documentSize, size * 2);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const auto sample = [&](int x, int y) {
        // A pixel is one 32-bit word with alpha on top, which puts blue first in little-endian
        // memory. Rows can be longer than their pixels, hence the stride.
        const unsigned char* bgra = data + y * stride + x * 4; // premultiplied
        // Premultiplied colour times 255 equals plain colour times alpha, the form that colourOf
        // expects: 64 at alpha 128 becomes 16320 / 128, rounded to 128.
        return WeightedSum(bgra[2] * 255, bgra[1] * 255, bgra[0] * 255, bgra[3]);
    };

    Image image(size);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const WeightedSum sum = sample(2 * x, 2 * y) + sample(2 * x + 1, 2 * y) + sample(2 * x, 2 * y + 1) +
                                    sample(2 * x + 1, 2 * y + 1);
            // One opaque pixel in four gives (255 + 2) / 4 = 64. A sum of 1 rounds to 0 and is
            // skipped, which also keeps a zero sum away from the division.
            if (const int alpha = (sum.a + 2) / 4; alpha > 0)
                image.at({x, y}) = colourOf(sum, alpha);
        }
    return image;
}

std::string renderPng(std::string_view svg, Vec2 documentSize, Vec2i size) {
    std::string png;
    // Cairo hands over the file in pieces through a plain C callback, so the string travels as the
    // untyped target.
    const auto append = [](void* target, const unsigned char* data, unsigned count) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), count);
        return CAIRO_STATUS_SUCCESS;
    };
    // The temporary surface lives until the write returns. Success is 0, so any other status
    // throws.
    if (const auto status = cairo_surface_write_to_png_stream(render(svg, documentSize, size).get(), append, &png))
        throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

} // namespace lk::packer
