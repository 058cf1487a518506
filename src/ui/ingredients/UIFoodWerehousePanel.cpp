/*
 * Lists every ingredient of the sheet with its normal and quality stock; the panel itself changes
 * nothing in the inventory.
 */
#include "ui/ingredients/UIFoodWerehousePanel.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "ui/widgets/UIIconBubbleHelper.h"

namespace lk {
namespace {

// Besides an unlocked shop, the tutorial step that waits for a purchase counts too, so a low stock
// can be marked while the shop is still locked.
bool canRestock() {
    const NewbeGuideModel& guide = *GameFacade::mNewbeGuide;
    return guide.isUnlocked(Defines::UNLOCK_LIANGHANG) || guide.isWaitingAction(Defines::GUIDE_BuyShiCai);
}

} // namespace

void UIFoodWerehouseLi::reuse(const TXCsvShicai& csvShicai) {
    showIngredient(csvShicai, sheets().itemDic[csvShicai.id].name);
}

void UIFoodWerehouseLi::refresh() {
    std::string text = std::to_string(stock(Defines::SHICAI_DEFAULT_LEVEL));
    // With 12 normal and 3 quality the text reads 12 and a green +3; without quality stock it is
    // just 12.
    if (const int quality = stock(Defines::SHICAI_QUALITY_LEVEL); quality > 0)
        text += "[color=#00ff00]+" + std::to_string(quality) + "[/color]";
    _ownNumTf->setText(text);
    UIIconBubbleHelper::castOrRemove(*_bg, isRunningLow() && canRestock());
}

void UIFoodWerehousePanel::init() {
    openModal(Dismiss::OnBackgroundTap);
    _title->setText(localized("titleLsck"));
    _colName->setText(localized("colFoodName"));
    _colMyStock->setText(localized("colMyStock2"));
    refresh();
}

void UIFoodWerehousePanel::refresh() {
    _list->clearRows();
    for (const TXCsvShicai& row : sheets().shicaiList)
        _list->addRow<UIFoodWerehouseLi>().reuse(row);
}

} // namespace lk
