/*
 * Registers the overlay's widget classes with the gui layer in one variadic call.
 */
#include "ui/corepackBinder.h"
#include "ui/overlay/PeopleItems.h"
#include "ui/overlay/PlaceItems.h"

namespace lk {

void corepackBinder::bindOverlay() {
    gui::bind<UIHeadChat, UIEmoji, UIMissionBubble, UINaiXinBar, UIProgressBar, UIGuideSquare, UIDropItem>();
}

} // namespace lk
