#pragma once

#include "engine/gui/Widget.h"

namespace lk {
struct Sprite;
}

namespace lk::gui {

/// A plain shape with an outline, a rounded rectangle or a polygon, and the holder of a sprite from
/// the world.
class Graph final : public Widget {
public:
    Color color() const { return _fill; }
    void setColor(Color fill) { _fill = fill; }

    /// Makes it a polygon with one corner for each distance from the centre, 1 reaching the box. The
    /// first corner points up and the others follow clockwise.
    void setDistances(std::vector<float> distances) { _distances = std::move(distances); }
    const std::vector<float>& distances() const { return _distances; }

    /// Centred, at `pixelsPerUnit` design pixels to the world unit but never larger than the box.
    /// Null empties the holder.
    void setSprite(const Sprite* sprite, float pixelsPerUnit);
    const Sprite* sprite() const { return _sprite; }
    /// Multiplies the held sprite's colours; white, the default, draws it as it is.
    void setSpriteTint(Color tint) { _spriteTint = tint; }
    Color spriteTint() const { return _spriteTint; }

private:
    void paint(const Canvas& canvas) override;
    Widget* widgetAt(Vec2 point) override;
    void applyPart(const layout::Part& part) override;
    void applyLook(const layout::Look& look) override;

    bool hasShape() const { return _fill.a > 0 || _outline > 0; }
    std::vector<Vec2> corners() const;
    void paintShape(const Canvas& canvas) const;
    void paintHeldSprite(const Canvas& canvas) const;

    Color _fill{0, 0, 0, 0};
    Color _outlineColor;
    float _outline = 0;
    float _radius = 0;
    std::vector<float> _distances;
    const Sprite* _sprite = nullptr;
    float _pixelsPerUnit = 0;
    Color _spriteTint;
};

} // namespace lk::gui
