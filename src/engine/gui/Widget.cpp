/*
 * Keeps the geometry, visibility and lifetime of one box in the interface tree. Size changes pass
 * through the limits and then resize(), which tells first the widget and then its parent, so a
 * parent can lay itself out again. Position means the top-left corner or the pivot, depending on
 * _isPivotAnchor, and box(), setBox() and toParent() each convert between the two. Painting and
 * touch search go down the tree through toParent(), while toScreen(), isShownOnStage() and
 * takesInput() climb it.
 */
#include "engine/gui/Widget.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/gui/Layout.h"
#include "engine/gui/Root.h"

namespace lk::gui {
namespace {

// The lower limit wins where the two conflict: least 50 and most 40 give 50.
Vec2 within(Vec2 size, Vec2 least, Vec2 most) {
    return {std::max(least.x, std::min(size.x, most.x)), std::max(least.y, std::min(size.y, most.y))};
}

} // namespace

void Widget::removeFromParent() {
    if (!_parent || !isAlive())
        return;
    detail::park(_parent->release(*this));
    setOnStage(false);
}

// The flag makes a second call, even one from onDispose(), do nothing. Leaving the parent comes
// before take(), which fetches the widget from the root, where parentless widgets are kept.
void Widget::dispose() {
    if (std::exchange(_isDisposing, true))
        return;
    guarded([this] { onDispose(); });
    removeFromParent();
    disposeContents();
    expire();
    engine().freeLater(engine().ui().take(*this));
}

// Ends the widget without detaching or freeing it, so its holder keeps the ownership.
void Widget::endInPlace() {
    if (std::exchange(_isDisposing, true))
        return;
    guarded([this] { onDispose(); });
    disposeContents();
    expire();
}

void Widget::setSize(Vec2 size) {
    size = within(size, _minSize, _maxSize);
    // With place 0.5, growing from 100 to 140 moves the corner by -20, so the middle stays. This
    // must precede resize(), which overwrites the old size.
    if (!_isPivotAnchor)
        setPosition(position() - _anchor.place * (size - _size));
    resize(size);
}

void Widget::setSizeLimits(Vec2 minSize, Vec2 maxSize) {
    _minSize = minSize;
    _maxSize = maxSize;
    setSize(_size);
}

void Widget::resize(Vec2 size) {
    if (size == _size)
        return;
    // _size is already new when onResized() runs; going from 100 to 140 passes 40.
    onResized(size - std::exchange(_size, size));
    if (_parent)
        _parent->onChildResized(*this);
}

Rect Widget::box() const {
    const Vec2 corner = _isPivotAnchor ? position() - _pivot * _size : position();
    return {corner.x, corner.y, _size.x, _size.y};
}

void Widget::setBox(const Rect& box) {
    const Vec2 size = within(box.size(), _minSize, _maxSize);
    // Room that the limits leave over is shared by the anchor: a box 100 wide, a limit of 60 and
    // place 0.5 move the corner by 20.
    const Vec2 corner = box.min() + _anchor.place * (box.size() - size);
    setPosition(_isPivotAnchor ? corner + _pivot * size : corner);
    resize(size);
}

void Widget::followParent(Vec2 growth) {
    const Vec2 ownGrowth = _anchor.stretch * growth;
    // For a growth of 50, stretch 0 with place 1 shifts by 50, while stretch 1 widens by 50 and
    // shifts by 0.
    const Vec2 shift = _anchor.place * (growth - ownGrowth);
    if (ownGrowth == Vec2{0, 0})
        return setPosition(position() + shift);
    const Rect old = box();
    setBox({old.x + shift.x, old.y + shift.y, old.width + ownGrowth.x, old.height + ownGrowth.y});
}

void Widget::setPivot(Vec2 pivot, bool isAnchor) {
    _pivot = pivot;
    _isPivotAnchor = isAnchor;
}

bool Widget::isShownOnStage() const {
    return _isOnStage && isShown() && (!_parent || _parent->isShownOnStage());
}

void Widget::setEnabled(bool isEnabled) {
    if (std::exchange(_isEnabled, isEnabled) != isEnabled)
        onEnabledChanged();
}

bool Widget::takesInput() const {
    return _isEnabled && (!_parent || _parent->takesInput());
}

Vec2 Widget::localToRoot(Vec2 point) const {
    return engine().ui().globalToLocal(localToGlobal(point));
}

void Widget::everyFrame(std::function<void()> callback) {
    engine().ui()._updates.addListener(this, [this, callback = std::move(callback)] {
        if (_isOnStage)
            callback();
    });
}

void Widget::everyFrameLate(std::function<void()> callback) {
    engine().ui()._lateUpdates.addListener(this, [this, callback = std::move(callback)] {
        if (_isOnStage)
            callback();
    });
}

void Widget::applyPart(const layout::Part&) {}

void Widget::applyLook(const layout::Look& look) {
    if (!look.placement)
        return;
    // Comes first because setBox() reads the anchor. A look with a placement needs a parent.
    _anchor = look.placement->anchor;
    setBox(look.placement->within(_parent->size()));
}

void Widget::applyTraits(const layout::Traits& traits) {
    setPivot(traits.pivot.value_or(_pivot), traits.isPivotAnchor.value_or(_isPivotAnchor));
    setScale(traits.scale.value_or(scale()));
    setRotation(traits.rotation.value_or(rotation()));
    setAlpha(traits.alpha.value_or(alpha()));
    _isVisible = traits.isVisible.value_or(_isVisible);
    _isTouchable = traits.isTouchable.value_or(_isTouchable);
    _minSize = traits.minSize.value_or(_minSize);
    // Zero or less lifts the limit on that axis alone: {200, 0} becomes {200, kUnlimited}. The
    // current size is not refitted here.
    if (const auto& most = traits.maxSize)
        _maxSize = {most->x > 0 ? most->x : kUnlimited, most->y > 0 ? most->y : kUnlimited};
}

void Widget::setOnStage(bool isOnStage) {
    if (std::exchange(_isOnStage, isOnStage) != isOnStage)
        (isOnStage ? onAddedToStage : onRemovedFromStage).dispatch();
}

Transform Widget::toParent() const {
    const Vec2 pivot = _pivot * _size;
    // Puts the origin at the pivot, then takes it back by the turned pivot, so that the pivot
    // stays in place.
    Transform transform = Transform::from(_isPivotAnchor ? position() : position() + pivot, scale(), rotation());
    transform.origin -= transform.turn(pivot);
    return transform;
}

Transform Widget::toScreen() const {
    return _parent ? _parent->toScreen() * toParent() : toParent();
}

void Widget::paintWithin(const Canvas& parentCanvas) {
    if (isShown() && alpha() > 0)
        paint({parentCanvas.list, parentCanvas.toScreen * toParent(), parentCanvas.tint.faded(alpha())});
}

// Opacity is not checked, so a fully transparent widget still takes touches.
Widget* Widget::widgetWithin(Vec2 parentPoint) {
    return isShown() && _isTouchable ? widgetAt(toParent().inverse() * parentPoint) : nullptr;
}

} // namespace lk::gui
