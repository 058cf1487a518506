/*
 * Registers the HUD's widgets with the gui layer in two calls, the second of them for the feature
 * buttons.
 */
#include "ui/corepackBinder.h"
#include "ui/hud/Toasts.h"
#include "ui/hud/UIDayTransDark.h"
#include "ui/hud/UIMain.h"

namespace lk {

void corepackBinder::bindHud() {
    gui::bind<UIMain, UITopBar, UIBottomBar, UIBottomXiaoZhen, UIOutLabel, UIDayTransDark>();
    gui::bind<UIButton1Yg, UIButton1Lh, UIButton1Rcsc, UIButton1Gjp, UIButton1Djsd, UIButton1Yf, UIMapBtn>();
}

} // namespace lk
