/*
 * Converts points between world, screen and interface, and fits, shows or animates views. World
 * points pass through the camera to the screen and from there into a widget's space. Both
 * full-screen fits rest on keepOver(), which takes the area as a function so that it can be
 * measured anew each frame.
 */
#include "ui/TXFGUIHelper.h"

#include "engine/core/Engine.h"
#include "engine/core/Tween.h"
#include "engine/gui/Graph.h"
#include "engine/gui/Root.h"
#include "engine/world/World.h"

namespace lk::TXFGUIHelper {
namespace {

template <class Area>
void keepOver(gui::Widget& view, Area area) {
    view.setBox(area());
    // Only a change of the screen moves the view, so that it can still be animated.
    view.everyFrame([&view, area, fitted = area()]() mutable {
        // A view slid aside stays there while the area is unchanged; once the width goes from 1080
        // to 1200, say, it is put back over the whole area.
        if (area() != fitted)
            view.setBox(fitted = area());
    });
}

} // namespace

Vec2 worldToFgui(const gui::Widget& ui, Vec2 worldPos) {
    // A widget is positioned in its parent's space, hence the parent converts. One without a
    // parent falls back to the root.
    const gui::Widget& space = ui.parent() ? *ui.parent() : engine().ui();
    return space.globalToLocal(engine().world().camera().worldToScreen(worldPos));
}

Vec2 worldToRoot(Vec2 worldPos) {
    return worldToFgui(engine().ui(), worldPos);
}

Vec2 mousePosToFgui() {
    return engine().ui().globalToLocal(engine().ui().pointerPosition());
}

void keepFullScreen(gui::Widget& view) {
    keepOver(view, [] { return Rect{0, 0, engine().ui().width(), engine().ui().height()}; });
}

void keepFullScreenSafeArea(gui::Widget& view) {
    keepOver(view, [] { return engine().ui().safeArea(); });
}

void showInRoot(gui::Widget& view) {
    if (!view.parent())
        engine().ui().addChild(view);
}

void hideInRoot(gui::Widget& view) {
    view.removeFromParent();
}

Tween& animatePopOut(gui::Widget& view) {
    constexpr float kSmallScale = 0.2F;
    constexpr float kPopSeconds = 0.2F;
    // Set at once as the starting point, since the tween is told only where to end.
    view.setScale(kSmallScale);
    return tween(&view).scaleTo(1, kPopSeconds, Ease::BackOut);
}

void makeSprite(gui::Graph& placeholder, const Sprite* sprite, float scale) {
    placeholder.setSprite(sprite, scale);
}

void makeSprite(gui::Graph& placeholder, const Sprite* sprite) {
    // At a width of 120 the scale is 120, so a sprite one world unit wide just fills the
    // placeholder.
    makeSprite(placeholder, sprite, placeholder.width());
}

} // namespace lk::TXFGUIHelper
