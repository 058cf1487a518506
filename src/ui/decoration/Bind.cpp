/*
 * Binds the decoration bar, the upgrade panel, and the catalogues with their rows. The shared
 * bases Catalogue and SkinRow have no URL and are not listed.
 */
#include "ui/corepackBinder.h"
#include "ui/decoration/UIBottomZx.h"
#include "ui/decoration/UIZxFloorPanel.h"
#include "ui/decoration/UIZxShopPanel.h"
#include "ui/decoration/UIZxWallPanel.h"

namespace lk {

void corepackBinder::bindDecoration() {
    gui::bind<UIBottomZx, UIUpgradePanel, UIProgressBarLarge, UIZxShopPanel, UIZxShopItem, UIZxFloorPanel,
              UIZxFloorItem, UIZxWallPanel, UIZxWallItem>();
}

} // namespace lk
