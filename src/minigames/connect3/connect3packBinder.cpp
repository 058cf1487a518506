/*
 * Registers the HUD, its two bars, both panels and the gem marker with the toolkit in one call.
 */
#include "minigames/connect3/connect3packBinder.h"

#include "minigames/connect3/C3Panels.h"
#include "minigames/connect3/UIC3ItemOnGem.h"
#include "minigames/connect3/UIConnect3.h"

namespace lk {

void connect3packBinder::BindAll() {
    gui::bind<UIConnect3, UIC3Top, UIC3Bottom, UIC3WelcomePanel, UIC3WinPanel, UIC3ItemOnGem>();
}

} // namespace lk
