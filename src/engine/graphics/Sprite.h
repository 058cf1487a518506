#pragma once

#include "engine/core/Math.h"

namespace lk {

class Texture;

/// One picture of an atlas. Lengths are art pixels on the artist's canvas, y down.
struct Sprite {
    struct Borders {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
    };

    const Texture* texture = nullptr;
    /// Where `drawn` lies in the texture, from 0 to 1.
    Rect uv;
    Vec2 size{0, 0};
    /// The part of the canvas that is not transparent; all of it for a nine-sliced picture.
    Rect drawn;
    Vec2 pivot{0, 0};
    float pixelsPerUnit = 128;
    Borders slices;

    /// `drawn` in world units around the pivot, y up.
    Rect worldBounds() const {
        return {(drawn.x - pivot.x) / pixelsPerUnit, (pivot.y - drawn.yMax()) / pixelsPerUnit,
                drawn.width / pixelsPerUnit, drawn.height / pixelsPerUnit};
    }
};

} // namespace lk
