#pragma once

#include "ui/ingredients/IngredientRow.h"
#include "ui/widgets/RestockPanel.h"

namespace lk {

/// An ingredient on sale. Its button opens the purchase dialog.
class UIFoodMarketLi : public gui::Bound<UIFoodMarketLi, IngredientRow> {
public:
    static constexpr auto URL = "ui://yt01afw4mivjci";

    void reuse(const TXCsvShicai& csvShicai, int finalPrice);

private:
    void onConstruct() override;
    void refresh() override;
    void onClickBuy() const;

    int _finalPrice = 0;
    gui::Child<gui::Text> _priceTf{this, "priceTf"};
    gui::Child<UIBtnRed> _buyBtn{this, "buyBtn"};
};

/// The ingredient shop: every ingredient by the unit, and one lot of quality stock at a time.
class UIFoodMarketPanel : public BoundPanel<UIFoodMarketPanel, RestockPanel> {
public:
    static constexpr auto URL = "ui://yt01afw4mivjch";

    void init();

private:
    void refresh();
    /// The box of the quality offer.
    void refreshExtPanel();
    void onQualityShiCaiCdEnd();
    void onClickQualityBuy();
    void onCdCleared();

    /// The ingredient on offer.
    int _qualityCsvId = 0;
    gui::Child<gui::Text> _nameTf{this, "nameTf"};
    gui::Child<gui::Text> _myStockTf{this, "myStockTf"};
    gui::Child<gui::Text> _qualityNameTf{this, "qualityNameTf"};
    gui::Child<gui::Text> _qualityNumTf{this, "qualityNumTf"};
    gui::Child<gui::Loader> _qualityIcon{this, "qualityIcon"};
    gui::Child<UIBtnYellowCoin> _qualityBuyBtn{this, "qualityBuyBtn"};
    gui::Child<gui::Text> _tipPremiumFoodTf{this, "tipPremiumFoodTf"};
};

} // namespace lk
