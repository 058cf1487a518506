#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Spatial.h"
#include "engine/gui/Anchor.h"

#include <functional>
#include <string>

namespace lk {
class DrawList;
}

namespace lk::gui {

class Component;
namespace layout {
struct Look;
struct Part;
struct Traits;
} // namespace layout

/// A signal that is listened to by calling it: `_okBtn->onClick(this, [this] { buy(); })`.
class Event : public Signal<> {
public:
    template <class Owner, class Listener>
    void operator()(Owner* owner, Listener listener) {
        addListener(owner, std::move(listener));
    }

    /// Listens in place of whatever `owner` had listening before.
    template <class Owner, class Listener>
    void set(Owner* owner, Listener listener) {
        removeListener(owner);
        addListener(owner, std::move(listener));
    }
};

/// What a widget draws with: the way from its own space to the screen, and the colour that its own
/// opacity and its ancestors multiply it by.
struct Canvas {
    DrawList& list;
    Transform toScreen;
    Color tint;
};

/// A box in the interface, in design pixels with y down. Its parent owns it; while it has none it is
/// parked with the root, so it lives until dispose() either way. Keep it in a Ref.
class Widget : public Spatial {
public:
    static constexpr float kUnlimited = 1e6F;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    Component* parent() const { return _parent; }
    bool isOnStage() const { return _isOnStage; }
    void removeFromParent();
    /// Ends this widget and all inside it at once; they are freed at the end of the frame.
    void dispose();

    Vec2 size() const { return _size; }
    float width() const { return _size.x; }
    float height() const { return _size.y; }
    /// Kept within the size limits. The anchored point, or a pivot that is the anchor, stays put.
    void setSize(Vec2 size);
    void setWidth(float width) { setSize({width, _size.y}); }
    void setHeight(float height) { setSize({_size.x, height}); }
    Vec2 minSize() const { return _minSize; }
    Vec2 maxSize() const { return _maxSize; }
    void setSizeLimits(Vec2 minSize, Vec2 maxSize);
    /// The box in the parent's space, before scaling and turning.
    Rect box() const;
    void setBox(const Rect& box);
    void setAnchor(const Anchor& anchor) { _anchor = anchor; }

    /// The point that scaling and turning leave in place, as a share of the size. The position is that
    /// of the top-left corner unless `isAnchor` makes it the pivot's.
    void setPivot(Vec2 pivot, bool isAnchor = false);
    Vec2 pivot() const { return _pivot; }
    bool isPivotAnchor() const { return _isPivotAnchor; }

    bool isVisible() const { return _isVisible; }
    void setVisible(bool isVisible) { _isVisible = isVisible; }
    /// Visible, and not hidden by a controller's page.
    bool isShown() const { return _isVisible && _isOnPage; }
    /// On the stage and shown, as are all its ancestors.
    bool isShownOnStage() const;

    /// Touches pass through an untouchable widget and all inside it.
    bool isTouchable() const { return _isTouchable; }
    void setTouchable(bool isTouchable) { _isTouchable = isTouchable; }
    /// A disabled widget stops touches, but neither it nor anything inside hears of them.
    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool isEnabled);
    bool takesInput() const;

    /// Siblings of a higher layer stay above, whatever is added later. Set it before adding.
    void setLayer(int layer) { _layer = layer; }

    /// Local points count from the top-left corner; global ones are screen pixels.
    Vec2 localToGlobal(Vec2 point = {0, 0}) const { return toScreen() * point; }
    Vec2 globalToLocal(Vec2 point) const { return toScreen().inverse() * point; }
    Vec2 localToRoot(Vec2 point = {0, 0}) const;
    Rect globalBounds() const { return toScreen().bounds(area()); }

    /// Calls back in every frame that finds this widget on the stage.
    void everyFrame(std::function<void()> callback);
    /// The same, once the world and the camera have finished moving.
    void everyFrameLate(std::function<void()> callback);

    /// Touch events reach the touched widget and then its ancestors, as far as the first button.
    Event onClick;
    Event onTouchBegin;
    /// Follows every begin: on release anywhere, or when a list takes the touch for a drag.
    Event onTouchEnd;
    Event onAddedToStage;
    Event onRemovedFromStage;

protected:
    Rect area() const { return {0, 0, _size.x, _size.y}; }

    /// Runs first in dispose(), while the widget and its children are still whole.
    virtual void onDispose() {}
    virtual void onResized(Vec2 /*growth*/) {}
    virtual void onEnabledChanged() {}
    virtual void paint(const Canvas& /*canvas*/) {}
    /// The topmost widget that takes a touch at a local point.
    virtual Widget* widgetAt(Vec2 point) { return area().contains(point) ? this : nullptr; }

    virtual void applyPart(const layout::Part& part);
    virtual void applyLook(const layout::Look& look);
    virtual void applyTraits(const layout::Traits& traits);
    virtual void setOnStage(bool isOnStage);
    virtual void disposeContents() {}

private:
    friend class Component;
    friend class Root;

    Transform toParent() const;
    Transform toScreen() const;
    void resize(Vec2 size);
    void endInPlace();
    void followParent(Vec2 growth);
    void paintWithin(const Canvas& parentCanvas);
    Widget* widgetWithin(Vec2 parentPoint);

    std::string _name;
    Component* _parent = nullptr;
    Vec2 _size{0, 0};
    Vec2 _minSize{0, 0};
    Vec2 _maxSize{kUnlimited, kUnlimited};
    Vec2 _pivot{0, 0};
    Anchor _anchor;
    int _layer = 0;
    bool _isPivotAnchor = false;
    bool _isVisible = true;
    bool _isOnPage = true;
    bool _isTouchable = true;
    bool _isEnabled = true;
    bool _isOnStage = false;
    bool _isDisposing = false;
};

namespace detail {
void park(std::unique_ptr<Widget> widget);
}

/// A new widget that no layout describes, with no parent yet.
template <std::derived_from<Widget> T, class... Args>
T& make(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& widget = *owned;
    detail::park(std::move(owned));
    return widget;
}

} // namespace lk::gui
