/*
 * Looks up the recipes for an item once and shows them one at a time by index; the same index
 * decides what is drawn and what combine makes. The arrows are hidden at either end, which keeps
 * the index in range.
 */
#include "ui/equipment/UIEquipCombinePanel.h"

#include "foundation/GameFacade.h"
#include "foundation/config/TXLanguageService.h"

namespace lk {

void UIEquipCombinePanel::init(int itemId) {
    _combineFormularList = GameFacade::mEquip->checkEquipmentCombineFormular(itemId);

    openModal(Dismiss::OnBackgroundTap);
    _title->setText(localized("titleCombine"));
    _combineBtn->setTitle(localized("btnCombine"));
    _combineBtn->onClick(this, &UIEquipCombinePanel::combine);
    _prevBtn->onClick(this, [this] { showFormular(_curIndex - 1); });
    _nextBtn->onClick(this, [this] { showFormular(_curIndex + 1); });
    showFormular(0);
}

void UIEquipCombinePanel::showFormular(int index) {
    // Throws on an empty list, even for index 0.
    const CombineFormular& formular = _combineFormularList.at(index);
    _curIndex = index;

    // A last material with count 0 marks a recipe of two: only slots 0 and 1 are filled and the
    // layout page is "two".
    const int materialCount = formular.materials.back().count == 0 ? 2 : 3;
    bool hasAll = true;
    for (int i = 0; i < materialCount; ++i)
        hasAll &= _materials[i]->showMaterial(formular.materials[i]);
    _equip3->show(formular.result);
    _layoutMode->setSelectedPage(materialCount == 2 ? "two" : "three");

    _combineBtn->setEnabled(hasAll);
    _prevBtn->setVisible(index > 0);
    _nextBtn->setVisible(index + 1 < std::ssize(_combineFormularList));
}

void UIEquipCombinePanel::combine() {
    GameFacade::mEquip->combineEquipment(_combineFormularList[_curIndex]);
    GameFacade::nUIReqRefreshEquipWerehouse.dispatch();
    close();
}

} // namespace lk
