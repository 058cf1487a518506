/*
 * Draws the selection mark from two sprites, a tinted tile and an arrow, and keeps no separate
 * flag for its state.
 */
#include "scene/decoration/VWStaticItemHighLight.h"

#include "scene/SceneSprite.h"

namespace lk {
namespace {

constexpr Color staticItemHighlightGreen = Color::rgb(0x4FD66B);
constexpr Color staticItemHighlightRed = Color::rgb(0xF0483A);

const char* arrowName(TXDirection direction) {
    switch (direction) {
    case TXDirection::TL: return "arrowTL";
    case TXDirection::TR: return "arrowTR";
    case TXDirection::BL: return "arrowBL";
    // BR shares the fallback with any facing not listed above.
    default: return "arrowBR";
    }
}

} // namespace

VWStaticItemHighLight::VWStaticItemHighLight(TXDirection direction)
    : _highlight(add<SpriteNode>(sceneSprite("highlight"))), _arrow(add<SpriteNode>()) {
    setDirection(direction);
    setColor(true);
}

void VWStaticItemHighLight::setDirection(TXDirection direction) {
    _arrow.sprite = sceneSprite(arrowName(direction));
}

void VWStaticItemHighLight::setColor(bool isGreen) {
    _highlight.tint = isGreen ? staticItemHighlightGreen : staticItemHighlightRed;
}

bool VWStaticItemHighLight::isGreen() const {
    // The tint is the only record of the state, so tinting the tile other than through setColor
    // would break this.
    return _highlight.tint == staticItemHighlightGreen;
}

// For a piece drawn at 13, the tile gets 12 and the arrow 14. Call it again whenever the piece's
// order changes.
void VWStaticItemHighLight::sortAround(int sortingOrder) {
    _highlight.sortingOrder = sortingOrder - 1;
    _arrow.sortingOrder = sortingOrder + 1;
}

} // namespace lk
