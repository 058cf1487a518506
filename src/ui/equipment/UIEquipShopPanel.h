#pragma once

#include "model/SaleItemVO.h"
#include "ui/equipment/ItemCaption.h"
#include "ui/widgets/PricedRow.h"
#include "ui/widgets/RestockPanel.h"

namespace lk {

/// A piece of equipment on sale. A rare one shows how many are left, and stays listed when sold out.
class UIEquipShopItem : public gui::Bound<UIEquipShopItem, PricedRow> {
public:
    static constexpr auto URL = "ui://yt01afw4fq9db3";

    void reuse(const SaleItemVO& entry);

private:
    void onClickBuy() override;
    [[nodiscard]] bool hasSupply() const override { return _hasSupply; }
    void refreshSupply();

    SaleItemVO _saleItemVO;
    bool _hasSupply = true;
    ItemCaption _caption{this};
    gui::Child<gui::Controller> _rare{this, "rare"};
    gui::Child<gui::Text> _saleNumTf{this, "saleNumTf"};
};

/// The equipment shop, with the countdown to the next delivery of rare pieces.
class UIEquipShopPanel : public BoundPanel<UIEquipShopPanel, RestockPanel> {
public:
    static constexpr auto URL = "ui://yt01afw4nbp0co";

    void init();

private:
    void onClosing() override;
    void refresh();
    /// Restocks, whether the wait has run out or been paid away.
    void onCdEnd();
};

} // namespace lk
