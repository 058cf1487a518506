/*
 * Turns a sprite and a box into textured quads. setUrl() looks the picture up through the engine's
 * UI, whether called directly, for a part or for a look. paint() then asks the virtual
 * pictureArea() where the picture goes and hands that area to paintSprite(), which draws one quad,
 * or nine when the sprite has slice borders. A null sprite paints nothing.
 */
#include "engine/gui/Image.h"

#include "engine/core/Engine.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Root.h"

namespace lk::gui {
namespace {

/// The four edges of three slices along one axis. Borders that do not fit shrink alike.
std::array<float, 4> cuts(float start, float length, float first, float last) {
    // Borders of 30 and 10 on a length of 20 are halved to 15 and 5, so the edges meet at 15 and
    // the middle slice is empty.
    const float squeeze = first + last > length ? length / (first + last) : 1;
    return {start, start + first * squeeze, start + length - last * squeeze, start + length};
}

void paintSliced(const Canvas& canvas, const Sprite& sprite, const Rect& area) {
    const auto [left, top, right, bottom] = sprite.slices;
    // The borders are in the sprite's own units, so this factor turns them into texture
    // coordinates.
    const Vec2 toUv = sprite.uv.size() / sprite.size;
    const auto xs = cuts(area.x, area.width, left, right);
    const auto ys = cuts(area.y, area.height, top, bottom);
    const auto us = cuts(sprite.uv.x, sprite.uv.width, left * toUv.x, right * toUv.x);
    const auto vs = cuts(sprite.uv.y, sprite.uv.height, top * toUv.y, bottom * toUv.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect slice = Rect::between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            const Rect uv = Rect::between({us[column], vs[row]}, {us[column + 1], vs[row + 1]});
            if (slice.width > 0 && slice.height > 0)
                canvas.list.addQuad(sprite.texture, canvas.toScreen, slice, uv, canvas.tint);
        }
    }
}

} // namespace

void paintSprite(const Canvas& canvas, const Sprite& sprite, const Rect& area) {
    const auto [left, top, right, bottom] = sprite.slices;
    if (left + top + right + bottom > 0)
        return paintSliced(canvas, sprite, area);
    // The sprite's size is its whole canvas and `drawn` the part of it that the quad covers. With
    // a canvas 100 wide, drawn from 10 to 60, an area 200 wide gets its quad from 20 to 120.
    const Vec2 scale = area.size() / sprite.size;
    const Rect drawn = Rect::between(area.min() + sprite.drawn.min() * scale, area.min() + sprite.drawn.max() * scale);
    canvas.list.addQuad(sprite.texture, canvas.toScreen, drawn, sprite.uv, canvas.tint);
}

void Image::setUrl(std::string_view url) {
    _url = url;
    _sprite = url.empty() ? nullptr : engine().ui().picture(url);
}

void Image::sizeToPicture() {
    if (_sprite)
        setSize(_sprite->size);
}

void Image::paint(const Canvas& canvas) {
    if (!_sprite)
        return;
    // Flips about the box's own middle: x becomes width - x, so the picture stays inside the box.
    const Transform toScreen = _isMirrored ? canvas.toScreen * Transform::from({width(), 0}, {-1, 1}) : canvas.toScreen;
    paintSprite({canvas.list, toScreen, canvas.tint * _color}, *_sprite, pictureArea());
}

void Image::applyPart(const layout::Part& part) {
    setUrl(part.picture);
    _color = part.color;
    _isMirrored = part.isMirrored;
}

void Image::applyLook(const layout::Look& look) {
    Widget::applyLook(look);
    if (look.picture)
        setUrl(*look.picture);
    // A look without a colour keeps the one already set.
    _color = look.color.value_or(_color);
}

// Reads the sprite unchecked, which holds because paint() returns early when there is none.
Rect Loader::pictureArea() const {
    const Vec2 natural = sprite()->size;
    // The tighter axis decides: a 200 by 100 picture in a 100 by 100 box is scaled by 0.5 and lies
    // between 25 and 75 vertically.
    const Vec2 fitted = natural * std::min(width() / natural.x, height() / natural.y);
    return Rect::between((size() - fitted) / 2.0F, (size() + fitted) / 2.0F);
}

} // namespace lk::gui
