/*
 * Registers the equipment panels, rows and labels with the gui layer in a single call; each type
 * listed carries its own URL constant.
 */
#include "ui/corepackBinder.h"
#include "ui/equipment/UIEquipCombinePanel.h"
#include "ui/equipment/UIEquipMeltPanel.h"
#include "ui/equipment/UIEquipShopPanel.h"
#include "ui/equipment/UIEquipWerehousePanel.h"

namespace lk {

void corepackBinder::bindEquipment() {
    gui::bind<UIEquipShopPanel, UIEquipShopItem, UIEquipWerehousePanel, UIEquipWerehouseLi, UISmallItemLabel,
              UIEquipCombinePanel, UIEquipMeltPanel, UIEquipCombineIcon>();
}

} // namespace lk
