#pragma once

#include "engine/core/Math.h"

namespace lk {

struct Sprite;
class Tween;
namespace gui {
class Graph;
class Widget;
} // namespace gui

/// The order of the root's children. Windows, toasts, the night fade and flying icons share a layer,
/// the latest on top.
namespace UiLayer {
inline constexpr int kOverlay = -2;
inline constexpr int kHud = -1;
} // namespace UiLayer

/// Conversions between the world, the screen and the interface, and ways to fit a view to the screen.
namespace TXFGUIHelper {

/// Where a world position appears, in the space of `ui`'s parent.
Vec2 worldToFgui(const gui::Widget& ui, Vec2 worldPos);
/// Where a world position appears, in the root's space.
Vec2 worldToRoot(Vec2 worldPos);
/// The pointer's last position, in the root's space.
Vec2 mousePosToFgui();

/// Fits a child of the root to the whole screen, now and whenever that changes.
void keepFullScreen(gui::Widget& view);
/// The same for the part of the screen that no notch covers.
void keepFullScreenSafeArea(gui::Widget& view);

/// Does nothing for a view that has a parent.
void showInRoot(gui::Widget& view);
void hideInRoot(gui::Widget& view);

/// Grows the view from a fifth of its size to its own in 0.2 s, overshooting a little. Further steps
/// may be chained to the tween.
Tween& animatePopOut(gui::Widget& view);

/// Shows a sprite of the world in a placeholder, in place of the last, at `scale` design pixels to the
/// world unit but never larger than the placeholder.
void makeSprite(gui::Graph& placeholder, const Sprite* sprite, float scale);
/// With the placeholder's width as the scale.
void makeSprite(gui::Graph& placeholder, const Sprite* sprite);

} // namespace TXFGUIHelper
} // namespace lk
