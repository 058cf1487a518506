#pragma once

#include "engine/world/SpriteNode.h"
#include "minigames/blockshift/BSBlockVO.h"

namespace lk {

/// One cell of the grid on screen: its tile, or the preview of a line that a drop would clear.
class BSGridCellView : public Node {
public:
    /// `vo` must outlive the view.
    explicit BSGridCellView(const BSGridCellVO& vo);

    const BSGridCellVO& vo() const { return _vo; }

    /// Shows a highlighted tile of this colour in place of the cell's own; COLOR_NONE shows that again.
    void tmpColorOverride(BSGridCellVO::Colour voColor);
    bool isShowHover() const { return _hover.isActive(); }
    /// Shrinks the cell away for good.
    void playStageClearAnim(float delay);

private:
    const BSGridCellVO& _vo;
    SpriteNode& _content;
    SpriteNode& _hover;
};

} // namespace lk
