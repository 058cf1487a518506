#pragma once

#include "engine/world/SpriteNode.h"
#include "minigames/blockshift/BSBlockVO.h"

namespace lk {

class BSMainController;

/// A block in the tray, which the player drags onto the grid. It rests shrunk in its slot, grows when
/// touched, and while dragged floats above the finger or snaps to a cell where it may be dropped.
class BSBlockView : public Node {
public:
    /// `vo` must outlive the view. The block's middle comes to rest on `slotPoint`.
    BSBlockView(BSMainController& game, const BSBlockVO& vo, int inViewSlotIndex, Vec2 slotPoint);

    const BSBlockVO& vo() const { return _vo; }
    int inViewSlotIndex() const { return _inViewSlotIndex; }
    /// The mean of the tiles' positions.
    Vec2 centerPos() const { return _centerPos; }

    /// Ends the drag without a drop.
    void returnToSlot();

    /// The one block that is being dragged, if any.
    static inline Ref<BSBlockView> lastDragging;

private:
    void refreshView();
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

    bool canPickUp() const;
    bool isDraggedBy(const PointerEvent& event) const { return lastDragging == this && _dragPointer == event.pointer; }
    void syncPositionByTouch(Vec2 worldPoint);
    void setHeld(bool isHeld);

    BSMainController& _game;
    const BSBlockVO& _vo;
    const int _inViewSlotIndex;
    std::vector<SpriteNode*> _tiles;
    Vec2 _centerPos{0, 0};
    Vec2 _startPos{0, 0};
    float _initialScale = 1;
    bool _isHeld = false;

    int _dragPointer = 0;
    std::optional<Vec2i> _predictDrop; ///< the cell last asked about in this drag
    bool _predictCanDrop = false;
};

} // namespace lk
