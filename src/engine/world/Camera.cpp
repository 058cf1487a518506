/*
 * Maps the world to the screen, with the camera's position landing in the middle.
 */
#include "engine/world/Camera.h"

#include "engine/core/Engine.h"

namespace lk {

Transform Camera::toScreen() const {
    const Vec2 screen = engine().screen().size;
    // A screen 1000 pixels high at size 5 gives 100 pixels per unit; y is negated because screen y
    // points down.
    const Vec2 pixelsPerUnit = Vec2{1, -1} * (screen.y / (2 * orthographicSize));
    return Transform::from(screen / 2.0F - position() * pixelsPerUnit, pixelsPerUnit);
}

} // namespace lk
