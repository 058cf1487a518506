/*
 * Lays rows out in a grid and scrolls them by shifting their positions. Every scroll ends in
 * moveTo(), which calls arrange() and dispatches onScrolled. A touch goes through grab(), dragBy()
 * and letGo(): dragging builds up a velocity, which glide() spends frame by frame once the list is
 * no longer held. applyPart() must come before any row is added, since the grid and the row's item
 * are read from the part.
 */
#include "engine/gui/List.h"

#include "engine/core/Engine.h"
#include "engine/graphics/DrawList.h"
#include "engine/gui/Layout.h"

namespace lk::gui {
namespace {

constexpr float kFriction = 3;       // how fast a fling dies away, per second
constexpr float kRestingSpeed = 8;   // design pixels a second
constexpr float kFlyingSpeed = 300;  // above this a touch only catches the list
constexpr float kSpring = 14;        // how fast an overstretched list comes back
constexpr float kStretchGive = 0.4F; // how far it follows a finger past its end
constexpr float kWheelNotch = 90;    // design pixels
constexpr float kThumbWidth = 4;
constexpr float kThumbGap = 1; // it lies beside the list, clear of the rows
constexpr float kShortestThumb = 32;
constexpr Color kThumbColor = Color::rgb(0xC9803F);

} // namespace

List::List() {
    setOpaque(true);
    setClipping(true);
}

void List::applyPart(const layout::Part& part) {
    // Only the address is kept, so the part must outlive the list.
    _part = &part;
    everyFrameLate([this] { glide(); });
}

Component& List::appendRow() {
    // Empty references are dropped first, so that the one at the back can be used.
    std::erase(_pool, nullptr);
    Component& row = _pool.empty() ? create(_part->item) : *_pool.back();
    if (!_pool.empty())
        _pool.pop_back();
    // onResized() leaves pooled rows alone, so a reused row may still have an old width.
    row.setWidth(columnWidth());
    _rows.emplace_back(&row);
    addChild(row);
    _haveRowsChanged = true;
    arrange();
    return row;
}

void List::clearRows() {
    // Pooled last to first, so that a refill puts each row back where it was.
    for (; !_rows.empty(); _rows.pop_back()) {
        if (const Ref<Component> row = _rows.back()) {
            _pool.push_back(row);
            row->removeFromParent();
        }
    }
    _haveRowsChanged = true;
    arrange();
}

float List::columnWidth() const {
    const layout::Grid& grid = _part->grid;
    // With n columns there are n - 1 gaps; adding one gap makes n equal steps. A width of 310 with
    // padding 10, gap 10 and 3 columns gives 300 / 3 - 10 = 90.
    return (width() - 2 * grid.padding.x + grid.gap.x) / static_cast<float>(grid.columns) - grid.gap.x;
}

// Fills lines from left to right; the tallest row of a line decides where the next one starts.
// Empty references take up no cell.
void List::arrange() {
    const layout::Grid& grid = _part->grid;
    const float pitch = columnWidth() + grid.gap.x;
    float top = grid.padding.y;
    float bottom = top;
    int column = 0;
    for (const Ref<Component>& row : _rows) {
        if (!row)
            continue;
        if (column == grid.columns) {
            column = 0;
            top = bottom + grid.gap.y;
        }
        const Vec2 corner{grid.padding.x + pitch * static_cast<float>(column++), top - _scrollY};
        // For such a row the position means its pivot, so the corner is moved by the pivot's share
        // of the size.
        row->setPosition(row->isPivotAnchor() ? corner + row->pivot() * row->size() : corner);
        bottom = std::max(bottom, top + row->height());
    }
    _contentHeight = bottom + grid.padding.y;
}

void List::onResized(Vec2 growth) {
    Component::onResized(growth);
    if (!_part)
        return;
    for (const Ref<Component>& row : _rows)
        if (row)
            row->setWidth(columnWidth());
    _haveRowsChanged = true;
}

void List::onChildResized(Widget&) {
    arrange();
}

// Pooled rows have no parent, so they are disposed of here rather than as children.
void List::disposeContents() {
    for (const Ref<Component>& row : std::exchange(_pool, {}))
        if (row)
            row->dispose();
    Component::disposeContents();
}

void List::setScrollY(float y) {
    _velocity = 0;
    moveTo(clamped(y));
}

void List::scrollToRow(int index) {
    if (index < 0 || index >= rowCount())
        return;
    const Rect box = row(index).box();
    const float margin = _part->grid.padding.y;
    // The box already includes the scrolling. In a list 300 high with margin 10, a row from 280 to
    // 340 scrolls by 50, and one starting at -40 scrolls by -50. For a row too tall to fit, the
    // top wins.
    setScrollY(_scrollY + std::min(box.y - margin, std::max(0.0F, box.yMax() + margin - height())));
}

void List::moveTo(float scrollY) {
    if (std::exchange(_scrollY, scrollY) == scrollY)
        return;
    arrange();
    onScrolled.dispatch();
}

bool List::isFlying() const {
    return std::abs(_velocity) > kFlyingSpeed;
}

void List::grab() {
    _isHeld = true;
    _velocity = 0;
}

void List::dragBy(float distance) {
    constexpr float kSmoothing = 0.5F;
    // Dragging down scrolls back, hence the minus. Averaging with the previous speed evens out
    // jerky frames, and a frame of no length is left out to avoid dividing by zero.
    if (const float seconds = engine().deltaTime(); seconds > 0)
        _velocity = std::lerp(_velocity, -distance / seconds, kSmoothing);
    moveTo(_scrollY - distance * (_scrollY == clamped(_scrollY) ? 1 : kStretchGive));
}

void List::letGo() {
    _isHeld = false;
}

void List::turnWheel(float notches) {
    setScrollY(_scrollY - notches * kWheelNotch);
}

void List::glide() {
    // Fewer or shorter rows may leave the position past the end. Under a finger the list is not
    // moved; the spring below brings it back after release.
    if (std::exchange(_haveRowsChanged, false) && !_isHeld)
        moveTo(clamped(_scrollY));
    if (_isHeld)
        return;

    const float seconds = engine().deltaTime();
    const float stretch = _scrollY - clamped(_scrollY);
    // The exponential makes the decay independent of the frame rate. Past an end the rate is 42
    // instead of 3, so a fling stops quickly there.
    _velocity *= std::exp(-seconds * (stretch == 0 ? kFriction : 3 * kSpring));
    if (std::abs(_velocity) < kRestingSpeed)
        _velocity = 0;
    // The spring only ever closes a share of the stretch, so the last half pixel is snapped.
    if (_velocity == 0 && std::abs(stretch) < 0.5F)
        return moveTo(clamped(_scrollY));
    moveTo(_scrollY + _velocity * seconds - stretch * (1 - std::exp(-seconds * kSpring)));
}

void List::paint(const Canvas& canvas) {
    // Marks hang over a row's edge, so rows a little out of sight are still drawn.
    constexpr float kOverhang = 40;
    canvas.list.pushClip(canvas.toScreen.bounds(area()));
    for (int i = 0; i < childCount(); ++i)
        if (const Rect box = childAt(i).box(); box.yMax() > -kOverhang && box.y < height() + kOverhang)
            paintChild(childAt(i), canvas);
    // The thumb lies outside the list's box, so the clip has to go first.
    canvas.list.popClip();
    if (maxScrollY() > 0)
        paintThumb(canvas);
}

void List::paintThumb(const Canvas& canvas) const {
    // A list 300 high with 1200 of content gets a thumb of 75; scrolled 450 of 900, it starts at
    // 112.5. paint() calls this only when there is something to scroll, which keeps both divisors
    // above zero.
    const float thumbLength = std::max(kShortestThumb, height() * height() / _contentHeight);
    const float top = (height() - thumbLength) * clamped(_scrollY) / maxScrollY();
    canvas.list.addQuad(nullptr, canvas.toScreen, {width() + kThumbGap, top, kThumbWidth, thumbLength}, {},
                        kThumbColor * canvas.tint);
}

} // namespace lk::gui
