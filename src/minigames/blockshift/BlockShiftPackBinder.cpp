/*
 * Registers the block puzzle's welcome panel, HUD and bottom bar with the GUI toolkit.
 */
#include "minigames/blockshift/BlockShiftPackBinder.h"

#include "minigames/blockshift/UIBlockShiftMain.h"

namespace lk {

void BlockShiftPackBinder::BindAll() {
    gui::bind<UIBSWelcomePanel, UIBlockShiftMain, UIBSBottom>();
}

} // namespace lk
