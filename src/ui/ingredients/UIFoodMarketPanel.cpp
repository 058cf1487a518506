/*
 * Sells ingredients in two ways. Each row of the list opens the checkout dialog with its own
 * price, while the quality offer is bought directly in this panel and is governed by a cooldown. A
 * purchase attempt and a cleared wait both end in refreshExtPanel, which reads the cooldown's end
 * time again.
 */
#include "ui/ingredients/UIFoodMarketPanel.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/CdModel.h"
#include "model/CsvVOMergeShortcut.h"
#include "model/OwnItemVO.h"
#include "model/OwnItemsModel.h"
#include "model/ShiCaiModel.h"
#include "ui/TXFGUIHelper.h"
#include "ui/ingredients/UIFoodCheckoutPanel.h"
#include "ui/widgets/UIIconBubbleHelper.h"

namespace lk {

void UIFoodMarketLi::onConstruct() {
    // The base class subscribes to inventory changes here; without this call the stock figure
    // would not follow purchases.
    IngredientRow::onConstruct();
    _buyBtn->setTitle(localized("btnBuyFood"));
    _buyBtn->onClick(this, &UIFoodMarketLi::onClickBuy);
}

// The price is fixed when the row is filled; later inventory changes redraw only the stock and its
// dot.
void UIFoodMarketLi::reuse(const TXCsvShicai& csvShicai, int finalPrice) {
    _finalPrice = finalPrice;
    _priceTf->setText(std::to_string(finalPrice));
    // The shop looks the name up among the texts; the other ingredient panels show it as it stands.
    showIngredient(csvShicai, CsvVOMergeShortcut::getLocalizedName(OwnItemVO{.csvId = csvShicai.id}));
}

void UIFoodMarketLi::refresh() {
    _ownNumTf->setText(std::to_string(stock(Defines::SHICAI_DEFAULT_LEVEL)));
    UIIconBubbleHelper::castOrRemove(*_bg, isRunningLow());
}

void UIFoodMarketLi::onClickBuy() const {
    UIFoodCheckoutPanel::create(ingredient(), _finalPrice);
}

void UIFoodMarketPanel::init() {
    openModal(Dismiss::OnBackgroundTap);
    _title->setText(localized("titleLh"));
    _nameTf->setText(localized("colFoodName"));
    _myStockTf->setText(localized("colMyStock"));
    _tipPremiumFoodTf->setText(localized("tipPremiumFood"));

    initRestock(
        "premiumCdIntro", [this] { onQualityShiCaiCdEnd(); }, [this] { onCdCleared(); });
    _cdRefreshHelper.btn = _qualityBuyBtn.get();
    _qualityBuyBtn->onClick(this, &UIFoodMarketPanel::onClickQualityBuy);

    refresh();
    refreshExtPanel();
}

void UIFoodMarketPanel::refresh() {
    _list->clearRows();
    for (const TXCsvShicai& row : sheets().shicaiList)
        _list->addRow<UIFoodMarketLi>().reuse(row, GameFacade::mShiCai->getShiCaiPrice(row));
}

void UIFoodMarketPanel::refreshExtPanel() {
    // Taken away before the end time is set, so that a dot cast by onQualityShiCaiCdEnd in
    // response is not removed again.
    UIIconBubbleHelper::remove(*_qualityBuyBtn);
    _cdRefreshHelper.setCdEndTime(GameFacade::mCd->getCdEndTime(CdModel::CD_QUALITY_SHICAI));
}

// Fetches the existing offer or makes one, and keeps its id because the flying icon needs it at
// purchase.
void UIFoodMarketPanel::onQualityShiCaiCdEnd() {
    const LimitedSaleVO offer = GameFacade::mShiCai->getOrCreateQualityShiCai();
    _qualityCsvId = offer.csvId;
    _qualityIcon->setUrl(OwnItemsModel::getIconUrl(offer.csvId));
    _qualityNameTf->setText(localizedFormat("高品质P0", sheets().itemDic[offer.csvId].name));
    _qualityNumTf->setText("x" + std::to_string(offer.supplyNum));
    _qualityBuyBtn->setTitle(std::to_string(GameFacade::mShiCai->totalPrice4QualityShiCai()));
    UIIconBubbleHelper::cast(*_qualityBuyBtn);
}

void UIFoodMarketPanel::onClickQualityBuy() {
    // The flight goes out before the refresh, which may put another ingredient into _qualityCsvId.
    if (GameFacade::mShiCai->buyQualityShiCai())
        GameFacade::nUIFoodFly.dispatch(TXFGUIHelper::mousePosToFgui(), _qualityCsvId);
    refreshExtPanel();
}

void UIFoodMarketPanel::onCdCleared() {
    GameFacade::mCd->setCd(0, CdModel::CD_QUALITY_SHICAI);
    refreshExtPanel();
}

} // namespace lk
