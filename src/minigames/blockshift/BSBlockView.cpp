/*
 * Carries one block from the tray to the grid. A touch makes it grow; a drag claims the shared
 * `lastDragging`, and from then on the moves of that one pointer set the block's position and ask
 * the controller about each new cell. The end of the drag first returns the block to its slot,
 * then offers the last cell to the controller, and the view destroys itself if the drop is taken.
 */
#include "minigames/blockshift/BSBlockView.h"

#include "engine/core/Tween.h"
#include "minigames/blockshift/BSArt.h"
#include "minigames/blockshift/BSMainController.h"

namespace lk {
namespace {

/// A resting block is at most this many cells long, and a small one is not shown at full size either.
constexpr float kRestingLength = 1.44F;
constexpr float kLargestRestingScale = 0.8F;
constexpr float kGrowSeconds = 0.2F;
constexpr float kShrinkSeconds = 0.4F;
/// In world units, so that the finger does not hide the block.
constexpr Vec2 kLiftAboveFinger{0, 1};

} // namespace

BSBlockView::BSBlockView(BSMainController& game, const BSBlockVO& vo, int inViewSlotIndex, Vec2 slotPoint)
    : _game(game), _vo(vo), _inViewSlotIndex(inViewSlotIndex) {
    // Must come first, as it works out the centre and the scale used below. For tiles {0, 0} and
    // {1, 0} these are {0.5, 0} and 0.72, so the block starts 0.36 to the left of the slot.
    refreshView();
    _startPos = slotPoint - _centerPos * _initialScale;
    setPosition(_startPos);
}

// Meant to run once for each view: a second call would add the tiles again and count them twice in
// the centre.
void BSBlockView::refreshView() {
    Vec2 size{0, 0};
    for (const Vec2 offset : _vo.tiles) {
        _tiles.emplace_back(&add<SpriteNode>(BSArt::tile(_vo.color), BSArt::kBlockOrder))->setPosition(offset);
        _centerPos += offset / static_cast<float>(_vo.tiles.size());
        size = {std::max(size.x, offset.x + 1), std::max(size.y, offset.y + 1)};
    }
    collider = Collider::box(size, _centerPos);
    // A bar of four rests at 1.44 / 4 = 0.36; a single tile would get 1.44 and is held to 0.8.
    _initialScale = std::min(kRestingLength / std::max(size.x, size.y), kLargestRestingScale);
    tween(this).scaleTo(_initialScale, kShrinkSeconds);
}

void BSBlockView::returnToSlot() {
    lastDragging = nullptr;
    setPosition(_startPos);
    setHeld(false);
}

void BSBlockView::onPointerDown(const PointerEvent&) {
    if (!canPickUp())
        return;
    setHeld(true);
    SfxService::playSfx(SfxService::SFX_BTN);
}

void BSBlockView::onPointerUp(const PointerEvent&) {
    // A dragged block keeps its size here, and onEndDrag or a cancelled drag shrinks it.
    if (lastDragging != this)
        setHeld(false);
}

void BSBlockView::onPointerExit(const PointerEvent& event) {
    onPointerUp(event);
}

void BSBlockView::onBeginDrag(const PointerEvent& event) {
    if (!canPickUp())
        return;
    lastDragging = this;
    _dragPointer = event.pointer;
    // Forgets the cell of the last drag, as the grid may have changed since. The first move then
    // asks the controller again, even about the same cell.
    _predictDrop.reset();
    // A quick finger has left the block, and so let it shrink, before the drag begins.
    setHeld(true);
}

void BSBlockView::onDrag(const PointerEvent& event) {
    if (isDraggedBy(event))
        syncPositionByTouch(event.worldPosition);
}

void BSBlockView::onEndDrag(const PointerEvent& event) {
    if (!isDraggedBy(event))
        return;
    // Goes before the drop, so that a refused block is already back in its slot. returnToSlot
    // leaves `_predictDrop` alone, and it is still empty if the pointer never moved.
    returnToSlot();
    if (_predictDrop && _game.commitDropBlocks(*this, _predictDrop->x, _predictDrop->y))
        destroy();
}

bool BSBlockView::canPickUp() const {
    return !lastDragging && !_game.isSettled();
}

void BSBlockView::syncPositionByTouch(Vec2 worldPoint) {
    const Node& grid = _game.gridCellLayer();
    // Puts the block's middle, not its first cell, under the finger before lifting it. The centre
    // is taken at full size, the scale of a held block.
    const Vec2 floating = parent()->localToWorld(parent()->worldToLocal(worldPoint) - _centerPos) + kLiftAboveFinger;
    const Vec2 onGrid = grid.worldToLocal(floating);
    // Cells lie at whole numbers in the grid's space, so rounding finds the nearest: (2.6, 1.3)
    // gives cell (3, 1).
    const Vec2i cell{roundHalfEven(onGrid.x), roundHalfEven(onGrid.y)};
    // Asks only when the cell changes, because each question repaints the whole preview.
    if (std::exchange(_predictDrop, cell) != cell)
        _predictCanDrop = _game.dragBlockMoved(_vo, cell.x, cell.y);
    setWorldPosition(_predictCanDrop ? grid.localToWorld(cell) : floating);
}

void BSBlockView::setHeld(bool isHeld) {
    // onBeginDrag usually follows onPointerDown, and the growth already under way must not start
    // again.
    if (std::exchange(_isHeld, isHeld) == isHeld)
        return;
    for (SpriteNode* tile : _tiles)
        tile->sortingOrder = isHeld ? BSArt::kHeldOrder : BSArt::kBlockOrder;
    // A scaling still in progress would work against the new one.
    killTweens(this);
    if (isHeld)
        tween(this).scaleTo(1, kGrowSeconds, Ease::BackOut);
    else
        tween(this).scaleTo(_initialScale, kShrinkSeconds);
}

} // namespace lk
