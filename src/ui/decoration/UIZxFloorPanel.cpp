/*
 * Lists the looks for a tapped floor tile and sends the chosen one out through nUIBuyFloor. The
 * same signal closes the panel, by way of openCatalogue. RefreshList must be called with the tile
 * after opening, because the rows depend on it. Each row carries the tile and the batch setting,
 * so a click sends all that the purchase needs.
 */
#include "ui/decoration/UIZxFloorPanel.h"

#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/loaders/TileResModel.h"
#include "model/DinerModel.h"

namespace lk {

void UIZxFloorItem::init(Vec2i tile, const SaleOrRestoreItemVO& entry, bool isCurrent, bool isBatchReplace) {
    _floor = tile;
    _isBatchReplace = isBatchReplace;
    showSkin(entry, &GameFacade::mTileRes->getTile(sheets().staticitemDic[entry.csvId].resId), isCurrent);
}

void UIZxFloorItem::onClickBuy() {
    GameFacade::nUIBuyFloor.dispatch(_floor, _vo, _isBatchReplace);
}

void UIZxFloorPanel::init() {
    _batchCb->setTitle(localized("地板全局替换"));
    // The saved setting is restored before onToggled is connected, so it cannot start a refresh
    // while the scroll bookmark is not yet set by openCatalogue.
    _batchCb->setSelected(bookmarks().isFloorBatchReplaceOn);
    _batchCb->onToggled(this, &UIZxFloorPanel::onBatchToggled);
    openCatalogue("titleGjpFloor", bookmarks().floorScrollY, GameFacade::nUIBuyFloor);
}

void UIZxFloorPanel::RefreshList(Vec2i tile) {
    _targetFloor = tile;
    refreshList();
}

void UIZxFloorPanel::addRows() {
    const bool isBatch = _batchCb->isSelected();
    // The look now on the target tile serves twice: the model gets it to work out the entries, and
    // the row with the same csvId is marked as in use.
    const int currentCsvId = GameFacade::mDiner->getCsvIdForFloor(_targetFloor.x, _targetFloor.y);
    for (const SaleOrRestoreItemVO& entry : GameFacade::mDiner->calcSaleOrRestoreFloors(isBatch, currentCsvId))
        _list->addRow<UIZxFloorItem>().init(_targetFloor, entry, entry.csvId == currentCsvId, isBatch);
}

// Rebuilds the rows, because each holds the batch setting it was made with and the model works out
// its entries from that setting.
void UIZxFloorPanel::onBatchToggled() {
    bookmarks().isFloorBatchReplaceOn = _batchCb->isSelected();
    refreshList();
}

} // namespace lk
