/*
 * Shows one piece beside what it melts into; the button melts it, asks the warehouse to refresh
 * and closes the panel.
 */
#include "ui/equipment/UIEquipMeltPanel.h"

#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/EquipModel.h"

namespace lk {

void UIEquipMeltPanel::init(int itemId) {
    const std::vector<int>& tearTo = sheets().equipmentDic[itemId].tearTo;

    openModal(Dismiss::OnBackgroundTap);
    _title->setText(localized("titleMelt"));
    _equip0->show({.csvId = itemId, .count = 1});
    // tearTo is read as an item id followed by a count: {40, 3} would show three of item 40. A
    // shorter list throws.
    _equip1->show({.csvId = tearTo.at(0), .count = tearTo.at(1)});
    _meltBtn->setTitle(localized("btnMelt"));
    _meltBtn->onClick(this, [this, itemId] { melt(itemId); });
}

void UIEquipMeltPanel::melt(int itemId) {
    GameFacade::mEquip->meltEquipment(itemId);
    GameFacade::nUIReqRefreshEquipWerehouse.dispatch();
    close();
}

} // namespace lk
