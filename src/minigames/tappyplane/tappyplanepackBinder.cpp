/*
 * Binds the classes of the flying game's package in one call.
 */
#include "minigames/tappyplane/tappyplanepackBinder.h"

#include "minigames/tappyplane/UITappyPlaneMain.h"

namespace lk {

void tappyplanepackBinder::BindAll() {
    gui::bind<UITPWelcome, UITappyPlaneMain, UITPBottom>();
}

} // namespace lk
