/*
 * Sets up the block puzzle's HUD, which opens the welcome panel as its last step, and paints the
 * panel's six sample tiles.
 */
#include "minigames/blockshift/UIBlockShiftMain.h"

#include "minigames/blockshift/BSArt.h"
#include "ui/TXFGUIHelper.h"

namespace lk {

void UIBSWelcomePanel::init() {
    using enum BSGridCellVO::Colour;
    // One colour per tile, by index; at() throws if there are more tiles than colours.
    constexpr std::array kColours{COLOR_BLUE, COLOR_PINK, COLOR_GREEN, COLOR_YELLOW, COLOR_ORANGE, COLOR_ORANGE};
    welcome("bs_title", "bs_welcome");
    for (int i = 0; i < _tiles.size(); ++i)
        TXFGUIHelper::makeSprite(*_tiles[i], BSArt::tile(kColours.at(i)));
}

void UIBlockShiftMain::init() {
    initFrame();
    UIBSWelcomePanel::create();
}

} // namespace lk
