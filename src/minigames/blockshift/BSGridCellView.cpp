/*
 * Shows one cell of the model and, for a time, a preview colour over it. It does not watch the
 * model: the cell's own colour is read when tmpColorOverride is called with COLOR_NONE, so that
 * call is also how a changed cell gets repainted.
 */
#include "minigames/blockshift/BSGridCellView.h"

#include "engine/core/Tween.h"
#include "minigames/blockshift/BSArt.h"

namespace lk {

BSGridCellView::BSGridCellView(const BSGridCellVO& vo)
    : _vo(vo), _content(add<SpriteNode>(nullptr, BSArt::kCellOrder)),
      _hover(add<SpriteNode>(BSArt::sprite("hover"), BSArt::kHoverOrder)) {
    name = "cell_" + std::to_string(vo.x) + "_" + std::to_string(vo.y);
    setPosition({vo.x, vo.y});
    _hover.setActive(false);
}

void BSGridCellView::tmpColorOverride(BSGridCellVO::Colour voColor) {
    const bool isPreview = voColor != BSGridCellVO::COLOR_NONE;
    _content.sprite = BSArt::tile(isPreview ? voColor : _vo.color);
    _hover.setActive(isPreview);
}

// The wait lets the controller stagger the cells; the node is destroyed once it has shrunk.
void BSGridCellView::playStageClearAnim(float delay) {
    tween(this).wait(delay).scaleTo(0.1F, 0.4F, Ease::BackIn).then([this] { destroy(); });
}

} // namespace lk
