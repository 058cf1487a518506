#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace lk {

/// What world nodes and widgets have in common, and what tweens move: a place in the parent's space,
/// a scale, a turn and an opacity that the children inherit.
class Spatial : public Object {
public:
    Vec2 position() const { return _position; }
    float x() const { return _position.x; }
    float y() const { return _position.y; }
    Vec2 scale() const { return _scale; }
    /// Degrees from the x axis towards the y axis: anticlockwise in the world, clockwise in the UI.
    float rotation() const { return _rotation; }
    float alpha() const { return _alpha; }

    void setPosition(Vec2 position) { _position = position; }
    void setX(float x) { _position.x = x; }
    void setY(float y) { _position.y = y; }
    void setScale(Vec2 scale) { _scale = scale; }
    void setScale(float scale) { _scale = {scale, scale}; }
    void setRotation(float degrees) { _rotation = degrees; }
    void setAlpha(float alpha) { _alpha = alpha; }

private:
    Vec2 _position{0, 0};
    Vec2 _scale{1, 1};
    float _rotation = 0;
    float _alpha = 1;
};

} // namespace lk
