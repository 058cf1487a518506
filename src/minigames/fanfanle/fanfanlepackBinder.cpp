/*
 * Registers the card game's widgets and its two windows with the toolkit in a single call.
 */
#include "minigames/fanfanle/fanfanlepackBinder.h"

#include "minigames/fanfanle/FFPanels.h"
#include "minigames/fanfanle/UIFanFanLeMain.h"

namespace lk {

void fanfanlepackBinder::BindAll() {
    gui::bind<UIFFCardLi, UIFFSlots, UIFanFanLeMain, UIFFTop, UIFFBottom, UIFFResultPanel, UIFFWelcomePanel>();
}

} // namespace lk
