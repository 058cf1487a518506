/*
 * Paints a filled or outlined shape and, on top of it, a sprite shrunk to fit. corners() gives the
 * middle line of the outline, from a rounded rectangle or, when _distances is filled, from a
 * polygon; paintShape() then widens that edge into bands that fade over one screen pixel. Both
 * kinds of corners run clockwise, which outwardNormal() needs for its normals to point out.
 */
#include "engine/gui/Graph.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/gui/Layout.h"

namespace lk::gui {
namespace {

Vec2 direction(float turns) {
    return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)};
}

/// Clockwise on the screen, like every outline here.
std::vector<Vec2> roundedCorners(const Rect& rect, float radius) {
    constexpr int kSteps = 8;
    // With a radius of more than half the shorter side, opposite corners would cross.
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    const int steps = radius > 0 ? kSteps : 0;
    const Vec2 reach = rect.size() / 2.0F - radius;
    std::vector<Vec2> corners;
    float turns = 0;
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        for (int i = 0; i <= steps; ++i)
            corners.push_back(rect.center() + side * reach +
                              direction(turns + 0.25F * static_cast<float>(i) / kSteps) * radius);
        turns += 0.25F;
    }
    return corners;
}

// The upper edge, which runs to the right, gives (0, -1) for (0, 0) to (10, 0), up on the screen.
// Corners that coincide have no direction and give zero.
Vec2 outwardNormal(Vec2 from, Vec2 to) {
    constexpr float kNoLength = 1e-3F;
    const float distance = length(to - from);
    return distance < kNoLength ? Vec2{0, 0} : Vec2{to.y - from.y, from.x - to.x} / distance;
}

/// The outline whose edges lie `distance` further out. Sharp corners are blunted.
std::vector<Vec2> widened(const std::vector<Vec2>& corners, float distance) {
    const std::size_t count = corners.size();
    std::vector<Vec2> result(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = outwardNormal(corners[(i + count - 1) % count], corners[i]);
        const Vec2 after = outwardNormal(corners[i], corners[(i + 1) % count]);
        // At a right angle the agreement is 1 and the two normals add up to a diagonal, so both
        // edges move by exactly the distance. The floor of 0.5 limits how far a sharper corner can
        // reach.
        const float agreement = 1 + before.x * after.x + before.y * after.y;
        result[i] = corners[i] + (before + after) * (distance / std::max(agreement, 0.5F));
    }
    return result;
}

} // namespace

void Graph::setSprite(const Sprite* sprite, float pixelsPerUnit) {
    _sprite = sprite;
    _pixelsPerUnit = pixelsPerUnit;
}

void Graph::paint(const Canvas& canvas) {
    if (hasShape() && width() > 0 && height() > 0)
        paintShape(canvas);
    if (_sprite)
        paintHeldSprite(canvas);
}

std::vector<Vec2> Graph::corners() const {
    const Vec2 inset{_outline / 2, _outline / 2};
    if (_distances.empty())
        return roundedCorners(Rect::between(inset, size() - inset), _radius - inset.x);

    std::vector<Vec2> corners;
    const float reach = std::min(width(), height()) / 2;
    for (const float distance : _distances) {
        // The quarter turn back puts the first corner at the top: with 4 distances the turns are
        // -0.25, 0, 0.25 and 0.5.
        const float turns = static_cast<float>(corners.size()) / static_cast<float>(_distances.size()) - 0.25F;
        corners.push_back(size() / 2.0F + direction(turns) * (reach * distance));
    }
    return corners;
}

void Graph::paintShape(const Canvas& canvas) const {
    const float scale = length(canvas.toScreen.xAxis);
    if (scale == 0)
        return;
    const std::vector<Vec2> edge = corners();
    // Triangles have hard edges; fading out over one screen pixel smooths them.
    const auto paintBand = [&](float from, float to, Color color, float farAlpha) {
        canvas.list.addBand(canvas.toScreen, widened(edge, from), color, widened(edge, to), color.faded(farAlpha));
    };
    const float pixel = 1 / scale;

    const Color fill = _fill * canvas.tint;
    if (fill.a > 0)
        canvas.list.addFan(canvas.toScreen, size() / 2.0F, edge, fill);
    if (_outline > 0) {
        const Color line = _outlineColor * canvas.tint;
        // Half a pixel less on each side, because the fades add a pixel there: at scale 1 an
        // outline of 4 is solid to 1.5 and gone at 2.5.
        const float half = std::max(0.0F, (_outline - pixel) / 2);
        paintBand(-half, -half - pixel, line, 0);
        paintBand(-half, half, line, 1);
        paintBand(half, half + pixel, line, 0);
    } else if (_radius > 0 || !_distances.empty()) {
        paintBand(0, pixel, fill, 0);
    }
}

void Graph::paintHeldSprite(const Canvas& canvas) const {
    const Vec2 natural = _sprite->drawn.size();
    // The first term draws the sprite at its own scale; the others only shrink it to fit.
    const float scale = std::min({_pixelsPerUnit / _sprite->pixelsPerUnit, width() / natural.x, height() / natural.y});
    const Rect place = Rect::between((size() - natural * scale) / 2.0F, (size() + natural * scale) / 2.0F);
    canvas.list.addQuad(_sprite->texture, canvas.toScreen, place, _sprite->uv, canvas.tint * _spriteTint);
}

Widget* Graph::widgetAt(Vec2 point) {
    return hasShape() || _sprite ? Widget::widgetAt(point) : nullptr;
}

void Graph::applyPart(const layout::Part& part) {
    _fill = part.shape.fill;
    _outlineColor = part.shape.outlineColor;
    _outline = part.shape.outline;
    _radius = part.shape.radius;
    // Distances of 1 make a regular polygon; 0 sides leave the list empty, which corners() takes
    // as a rectangle.
    _distances.assign(part.shape.sides, 1);
}

void Graph::applyLook(const layout::Look& look) {
    Widget::applyLook(look);
    _fill = look.color.value_or(_fill);
}

} // namespace lk::gui
