#pragma once

namespace lk {

struct CaiYaoGroupVO;
struct CaiYaoVO;
namespace gui {
class Graph;
}

/// What the pages of the cooking school work out or show alike.
namespace DishDisplay {

/// Design pixels to the world unit.
inline constexpr float kRowScale = 128;
inline constexpr float kCloseUpScale = 163;

/// With the alternative material for a dish still being worked out: dimmed and see-through, as if sketched.
void showDish(gui::Graph& placeholder, const CaiYaoVO& dish, float scale, bool useAlternativeMat = false);
/// It is the next dish of its ingredient, and no development runs.
bool canDevelop(const CaiYaoVO& dish, const CaiYaoGroupVO& group);

} // namespace DishDisplay
} // namespace lk
