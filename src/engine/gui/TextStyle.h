#pragma once

#include "engine/core/Math.h"

namespace lk::gui {

enum class Face { Heavy, Bold, Brush };
enum class Align { Start, Center, End };

/// What gives way when the words and their box disagree.
enum class Fit {
    Shrink,     ///< the letters get smaller
    Grow,       ///< the box takes the size of the words
    GrowParent, ///< as Grow, and the parent changes by as much
};

/// Lengths are design pixels.
struct TextStyle {
    float fontSize = 24;
    Face face = Face::Heavy;
    Color color;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Align align = Align::Center;
    Align verticalAlign = Align::Center;
    /// From one line to the next, in font sizes.
    float lineHeight = 1.25F;
    Fit fit = Fit::Shrink;
    bool wraps = true;
    bool hasMarkup = false;
    bool isStruck = false;
};

} // namespace lk::gui
