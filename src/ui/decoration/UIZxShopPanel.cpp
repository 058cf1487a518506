/*
 * Fills the furniture shop with the items on sale of one kind and selects the tab of that kind.
 * The chosen kind and the scroll position live in bookmarks(), not in the panel, and addRows()
 * reads the kind back from there. A tap on a tab therefore writes the bookmarks first and
 * refreshes afterwards. A purchase leaves its row as an nUIBuyItem signal that carries a copy of
 * the row's entry.
 */
#include "ui/decoration/UIZxShopPanel.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/graphics/Sprite.h"
#include "engine/gui/Root.h"
#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/loaders/SpriteResModel.h"
#include "model/DinerModel.h"
#include "ui/TXFGUIHelper.h"

namespace lk {
namespace {

constexpr float kShareOfScreenHeight = 0.7F;

struct Tab {
    int type;
    const char* titleKey;
};

// Shares its index with the panel's five tab buttons, so the order here decides which button shows
// which kind.
constexpr Tab kTabs[]{
    {Defines::STATICITEM_TYPE_DESK, "餐桌"},   {Defines::STATICITEM_TYPE_CHAIR, "餐椅"},
    {Defines::STATICITEM_TYPE_COOKER, "灶台"}, {Defines::STATICITEM_TYPE_CHECKOUT, "收银台"},
    {Defines::STATICITEM_TYPE_DECO, "装饰"},
};

} // namespace

void UIZxShopItem::reuse(const SaleItemVO& entry) {
    _vo = entry;
    const TXCsvStaticitem& csvVO = sheets().staticitemDic[entry.csvId];
    setTitle(csvVO.name);
    // A tall piece is shrunk until its height fits the holder's width.
    const Sprite* picture = GameFacade::mSpriteRes->getStaticItemFrame(csvVO.resId);
    const float heightInUnits = picture ? picture->worldBounds().height : 0;
    // A holder 100 wide draws a piece 2 units high at scale 50. Heights below 1, and the 0 of a
    // missing picture, count as 1, which avoids a division by zero.
    TXFGUIHelper::makeSprite(*_icon, picture, _icon->width() / std::max(heightInUnits, 1.0F));
    showPrice(
        {.price = entry.finalPrice, .fullPrice = csvVO.price, .isLocked = entry.isLocked, .reqHappy = csvVO.reqHappy});
}

void UIZxShopItem::onClickBuy() {
    GameFacade::nUIBuyItem.dispatch(_vo);
}

void UIZxShopPanel::init() {
    setHeight(kShareOfScreenHeight * engine().ui().height());
    for (int i = 0; i < _tabBtns.size(); ++i) {
        _tabBtns[i]->setTitle(localized(kTabs[i].titleKey));
        _tabBtns[i]->onClick(this, [this, i] { onClickTab(kTabs[i].type); });
    }
    openCatalogue("titleGjpStaticItems", bookmarks().furnitureScrollY, GameFacade::nUIBuyItem);
}

void UIZxShopPanel::showFilteredList(int type) {
    for (const SaleItemVO& entry : GameFacade::mDiner->calcSaleStaticItems(type))
        _list->addRow<UIZxShopItem>().reuse(entry);
    for (int i = 0; i < _tabBtns.size(); ++i)
        _tabBtns[i]->setSelected(kTabs[i].type == type);
}

void UIZxShopPanel::onClickTab(int type) {
    bookmarks().furnitureType = type;
    // The old offset belongs to the list of another kind, so the new one starts at the top.
    bookmarks().furnitureScrollY = 0;
    refreshList();
}

} // namespace lk
