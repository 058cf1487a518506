#pragma once

#include "model/SaleItemVO.h"
#include "ui/decoration/Catalogue.h"
#include "ui/widgets/PricedRow.h"

namespace lk {

/// A piece of furniture on sale. Choosing it starts placing it; it is paid for once that is confirmed.
class UIZxShopItem : public gui::Bound<UIZxShopItem, PricedRow> {
public:
    static constexpr auto URL = "ui://yt01afw4fq9db1";

    void reuse(const SaleItemVO& entry);

private:
    void onClickBuy() override;

    SaleItemVO _vo;
    gui::Child<gui::Graph> _icon{this, "icon"};
};

/// The furniture shop, with a tab for each kind.
class UIZxShopPanel : public BoundPanel<UIZxShopPanel, Catalogue> {
public:
    static constexpr auto URL = "ui://yt01afw4fq9daz";

    void init();

private:
    void addRows() override { showFilteredList(bookmarks().furnitureType); }
    void showFilteredList(int type);
    void onClickTab(int type);

    gui::Children<gui::Button, 5> _tabBtns{this, "tabBtn"};
};

} // namespace lk
