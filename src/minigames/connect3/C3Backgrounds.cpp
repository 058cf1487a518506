/*
 * Holds two strips against the top and bottom edges of a view centred on the origin, sizing and
 * placing them anew on each update so that they follow a change of screen size.
 */
#include "minigames/connect3/C3Backgrounds.h"

#include "minigames/connect3/C3Defines.h"

namespace lk {
namespace {

constexpr float kStripWidth = 6.4F;
constexpr float kTopHeight = 2.66F;
constexpr float kBottomHeight = 4.06F;

} // namespace

C3TopBg::C3TopBg() : SpriteNode(C3Defines::sprite("topStrip"), C3Defines::kStripOrder) {
    enableUpdate();
}

void C3TopBg::update() {
    setScale(MinigameView::boardWidth() / kStripWidth);
    // Half the view less half the scaled strip lines up the upper edges: at scale 1 the strip's
    // middle lies 1.33 below the top.
    setY((MinigameView::kHeight - kTopHeight * scale().y) / 2);
}

C3BottomBg::C3BottomBg() : SpriteNode(C3Defines::sprite("bottomStrip"), C3Defines::kStripOrder) {
    enableUpdate();
}

void C3BottomBg::update() {
    setScale(MinigameView::width() / kStripWidth);
    setY((kBottomHeight * scale().y - MinigameView::kHeight) / 2);
}

} // namespace lk
