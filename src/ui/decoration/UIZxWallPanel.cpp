/*
 * Lists the looks for one wall, marks the row whose csvId the wall already has, and sends the wall
 * together with the chosen entry through nUIBuyWall.
 */
#include "ui/decoration/UIZxWallPanel.h"

#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/loaders/SpriteResModel.h"
#include "model/DinerModel.h"
#include "scene/decoration/VWWall.h"

namespace lk {

void UIZxWallItem::init(VWWall& wall, const SaleOrRestoreItemVO& entry, bool isCurrent) {
    _wall = &wall;
    showSkin(entry, GameFacade::mSpriteRes->getWallFrame(sheets().staticitemDic[entry.csvId].resId), isCurrent);
}

void UIZxWallItem::onClickBuy() {
    GameFacade::nUIBuyWall.dispatch(*_wall, _vo);
}

void UIZxWallPanel::init() {
    openCatalogue("titleGjpWall", bookmarks().wallScrollY, GameFacade::nUIBuyWall);
}

void UIZxWallPanel::RefreshList(VWWall& wall) {
    // Stored before the refresh, because addRows() dereferences it for each entry to compare the
    // ids and to hand it to the row.
    _wall = &wall;
    refreshList();
}

void UIZxWallPanel::addRows() {
    for (const SaleOrRestoreItemVO& entry : GameFacade::mDiner->calcSaleOrRestoreWalls())
        _list->addRow<UIZxWallItem>().init(*_wall, entry, entry.csvId == _wall->csvId());
}

} // namespace lk
