/*
 * Lists what EquipModel puts on sale, one row per entry, and restocks the rare pieces when the
 * wait ends. Each row keeps its entry for the purchase and reads a rare piece's supply from
 * LimitedSaleModel, so a purchase updates its own row while a delivery rebuilds the whole list.
 */
#include "ui/equipment/UIEquipShopPanel.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/CdModel.h"
#include "model/EquipModel.h"
#include "model/LimitedSaleModel.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "ui/TXFGUIHelper.h"

namespace lk {

void UIEquipShopItem::reuse(const SaleItemVO& entry) {
    _saleItemVO = entry;
    const TXCsvEquipment& row = sheets().equipmentDic[entry.csvId];
    _caption.show(row.id);
    showPrice(
        {.price = entry.finalPrice, .fullPrice = row.price, .isLocked = entry.isLocked, .reqHappy = row.reqHappy});
    refreshSupply();
}

void UIEquipShopItem::refreshSupply() {
    const int csvId = _saleItemVO.csvId;
    const bool isRare = sheets().equipmentDic[csvId].special == Defines::EQUIP_SPECIAL_BUY_WITH_CD;
    const int supply = isRare ? GameFacade::mLimitedSale->getOrCreateItem(csvId).supplyNum : 0;
    // Only rare pieces have a counted supply, so the others are always in stock. Set before
    // validateButton, so that hasSupply already answers for the new number.
    _hasSupply = !isRare || supply > 0;
    _rare->setSelectedPage(isRare ? "yes" : "no");
    _saleNumTf->setText(isRare ? std::to_string(supply) : "");
    validateButton();
}

void UIEquipShopItem::onClickBuy() {
    if (!GameFacade::mEquip->buyEquip(_saleItemVO))
        return;
    // UIBottomBar picks this up and flies the icon from the tap to its equipment warehouse button.
    GameFacade::nUIEquipFly.dispatch(TXFGUIHelper::mousePosToFgui(), _saleItemVO.csvId);
    refreshSupply();
}

void UIEquipShopPanel::init() {
    openModal(Dismiss::OnBackgroundTap);
    _title->setText(localized("titleDjsd"));
    const auto onDelivery = [this] { onCdEnd(); };
    initRestock("restockCdIntro", onDelivery, onDelivery);
    refresh();
}

void UIEquipShopPanel::onClosing() {
    // Reported whenever the shop closes, whether or not anything was bought.
    GameFacade::mNewbeGuide->userClickedPropsStore();
}

void UIEquipShopPanel::refresh() {
    _cdRefreshHelper.setCdEndTime(GameFacade::mCd->getCdEndTime(CdModel::CD_SPECIAL_EQUIP));
    _list->clearRows();
    for (const SaleItemVO& entry : GameFacade::mEquip->calcSaleEquipments())
        _list->addRow<UIEquipShopItem>().reuse(entry);
}

void UIEquipShopPanel::onCdEnd() {
    // Refills first, so that the rows rebuilt by refresh read the new supply.
    GameFacade::mEquip->refillLimitedEquip();
    refresh();
}

} // namespace lk
