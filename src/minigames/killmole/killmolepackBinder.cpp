/*
 * Hands the HUD, its bars, the holes, the hit animations and both panels to the toolkit in one
 * call.
 */
#include "minigames/killmole/killmolepackBinder.h"

#include "minigames/killmole/KMPanels.h"
#include "minigames/killmole/UIKillMoleMain.h"

namespace lk {

void killmolepackBinder::BindAll() {
    gui::bind<UIKillMoleMain, UIMole, UIMoleSlot, UIKMTop, UIHammerAni, UImoles, UIKMResultPanel, UITapeAni,
              UIKMWelcomePanel, UIKMBottom>();
}

} // namespace lk
