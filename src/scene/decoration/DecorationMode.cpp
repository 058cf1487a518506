/*
 * Runs the editing of furniture, floors and walls. Notifications set the mode and start purchases,
 * and at most one piece is selected at a time. While a piece is selected its view may stand on a
 * refused tile, but its row keeps the last placement that passed; deselecting returns the view to
 * the row and hands the row to the model. A new piece is first a sample, in the scene and the
 * model alike, and vanishes on deselection; confirming the purchase gives its row a new view.
 */
#include "scene/decoration/DecorationMode.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "foundation/math/TXMath.h"
#include "foundation/services/SfxService.h"
#include "model/DinerModel.h"
#include "model/MapModel.h"
#include "scene/DinerSceneView.h"
#include "scene/Messages.h"
#include "scene/camera/CamController.h"
#include "scene/decoration/SuggestItemPosHelper.h"
#include "scene/decoration/VWWall.h"
#include "scene/furniture/VWStaticItem.h"

namespace lk {
namespace {

bool isSample(const VWStaticItem& item) {
    return item.vo()->id == 0;
}

/// Moves a row if the rules allow it; otherwise gives the text key of the reason.
std::optional<std::string_view> tryToPlace(StaticItemVO& row, Vec2i tile, TXDirection direction) {
    const MapModel& map = *GameFacade::mMap;
    // The piece's own tile is exempt from the obstacle test, so that it can turn on the spot.
    if (!map.dinerRect().contains(tile) || (tile != row.tile() && map.isObs(tile)))
        return "挡住了";

    const Vec2i rollbackTile = row.tile();
    const TXDirection rollbackDirection = row.direction;
    // The check judges the layout as it stands, so the row has to move first and go back if
    // refused.
    SuggestItemPosHelper::moveRow(row, tile, direction);
    const auto reason = SuggestItemPosHelper::zxInvalidReason();
    if (reason)
        SuggestItemPosHelper::moveRow(row, rollbackTile, rollbackDirection);
    return reason;
}

} // namespace

DecorationMode::DecorationMode(DinerSceneView& scene) : _scene(scene) {
    GameFacade::nGotoGongjiangpu.addListener(this, &DecorationMode::onGotoGongJiangPu);
    GameFacade::nLeaveGongjiangpu.addListener(this, &DecorationMode::onLeaveGongJiangPu);
    GameFacade::nUIBuyItem.addListener(this, &DecorationMode::onUIBuyItem);
    GameFacade::nUIBuyFloor.addListener(this, &DecorationMode::onUIBuyFloor);
    GameFacade::nUIBuyWall.addListener(this, &DecorationMode::onUIBuyWall);
    GameFacade::nFloorTouchSingleClicked.addListener(this, &DecorationMode::onClick);
}

// Entering and leaving

void DecorationMode::onGotoGongJiangPu() {
    _gjpMode = GongJiangPuMode::staticItem;
    makeStaticItemsEditMode();
    _scene.quitYingYe();
    _scene.camController().focusAtCenter(true);
    SfxService::setBgm(SfxService::BGM_STORE);
}

void DecorationMode::onGotoGongJiangPuFloor() {
    finishEditingFurniture(GongJiangPuMode::floor);
}

void DecorationMode::onLeaveGongJiangPu() {
    // Without this, a leave with no entry before it would call recoveryDay with no quitYingYe to
    // match.
    if (!isInGongJiangPuMode())
        return;
    finishEditingFurniture(GongJiangPuMode::notInGjp);
    _scene.recoveryDay(true);
    SfxService::setBgm(SfxService::BGM_YINGYE);
}

void DecorationMode::finishEditingFurniture(GongJiangPuMode nextMode) {
    _gjpMode = nextMode;
    // Deselecting comes before the pairing because it removes a sample; the mode is set even
    // earlier, as makeStaticItemsEditMode reads it.
    deselectStaticItems();
    GameFacade::mDiner->unpairTableSeats();
    GameFacade::mDiner->pairTableSeats();
    makeStaticItemsEditMode();
}

void DecorationMode::makeStaticItemsEditMode() {
    const bool isFloorBare = _gjpMode == GongJiangPuMode::floor;
    for (const auto& [id, item] : _scene.staticItemDic()) {
        item->setEditMode(_gjpMode == GongJiangPuMode::staticItem);
        item->setVisible(!isFloorBare);
        // Hidden sprites leave the collider as it was, and it could still take the taps meant for
        // the floor.
        if (isFloorBare)
            item->setInteractive(false);
    }
}

// The selected piece

void DecorationMode::selectStaticItem(VWStaticItem& item) {
    // Selecting a sample again would otherwise deselect it first, and so delete it.
    if (_selectedStaticItem == &item)
        return;
    deselectStaticItems();
    _selectedStaticItem = &item;
    item.setHightLightOn(true);
    GameFacade::nStaticItemSelected.dispatch(item);
}

void DecorationMode::deselectStaticItems() {
    VWStaticItem* item = std::exchange(_selectedStaticItem, nullptr).get();
    if (!item)
        return;
    if (isSample(*item)) {
        delStaticItemSample(*item);
        return;
    }
    StaticItemVO& row = *item->vo();
    item->setTilePos(row.tile());
    item->setDirection(row.direction);
    item->setHightLightOn(false);
    GameFacade::mDiner->modifyStaticItem(row);
    zxLastItemPos = row.tile();
}

void DecorationMode::zxMoveItem(Vec2i tile) {
    if (!_selectedStaticItem)
        return;
    // The view goes there even if the tile is refused; only the row holds back.
    _selectedStaticItem->setTilePos(tile);
    zxTryMoveItem();
}

void DecorationMode::rotateSelectedItem() {
    if (!_selectedStaticItem)
        return;
    // Turning writes the row; it keeps the new facing only if the placement passes.
    StaticItemVO& row = *_selectedStaticItem->vo();
    const TXDirection lastValid = row.direction;
    _selectedStaticItem->setDirection(TXMath::getRightDirection(_selectedStaticItem->getDirection()));
    // tryToPlace takes its rollback from the row, so the old facing must be back there first.
    row.direction = lastValid;
    zxTryMoveItem();
}

void DecorationMode::zxTryMoveItem() {
    VWStaticItem& item = *_selectedStaticItem;
    const auto refusal = tryToPlace(*item.vo(), item.tilePos(), item.getDirection());
    item.setHighLightColor(!refusal);
    if (refusal)
        toast(*refusal);
}

// Buying and selling

void DecorationMode::onUIBuyItem(const SaleItemVO& sale) {
    // This also deletes an earlier sample. The model's call for that names no piece, so it has to
    // come before the new one is added.
    deselectStaticItems();
    const auto row = GameFacade::mDiner->addStaticItemSample(sale);
    if (!SuggestItemPosHelper::zxCalcSuggestItemPos(*row, zxLastItemPos)) {
        // No view exists yet, so only the model has something to undo.
        GameFacade::mDiner->delStaticItemSample();
        toast("没有能够放的位置");
        return;
    }
    VWStaticItem& sample = _scene.addStaticItem(row);
    sample.setEditMode(true);
    selectStaticItem(sample);
    _scene.camController().focusAtTile(row->tile(), true);
}

void DecorationMode::confirmBuyStaticItem() {
    if (!_selectedStaticItem || !isSample(*_selectedStaticItem))
        return;
    // Deselecting deletes the sample's view and empties the selection, so the row is kept here and
    // then given a new view.
    const auto row = _selectedStaticItem->vo();
    deselectStaticItems();
    GameFacade::mDiner->finishBuyStaticItem(row);
    _scene.addStaticItem(row).setEditMode(true);
    zxLastItemPos = row->tile();
}

void DecorationMode::delStaticItemSample(VWStaticItem& sample) {
    _scene.delStaticItem(sample);
    GameFacade::mDiner->delStaticItemSample();
}

void DecorationMode::sellSelectedItem() {
    if (!_selectedStaticItem || isSample(*_selectedStaticItem))
        return;
    const auto row = _selectedStaticItem->vo();
    _scene.delStaticItem(*_selectedStaticItem);
    GameFacade::mDiner->sellStaticItem(row);
}

// Floors and walls

void DecorationMode::onClick() const {
    // The notification carries no position, so the tile is worked out from the primary pointer.
    const Vec2i tile = TXMath::touchPointToTilePos(engine().input().primary().position);
    if (_gjpMode == GongJiangPuMode::floor && GameFacade::mMap->dinerRect().contains(tile))
        GameFacade::nReqFloorChange.dispatch(tile);
}

void DecorationMode::onUIBuyFloor(Vec2i tile, const SaleOrRestoreItemVO& sale, bool isBatch) {
    // The scene's calls are given no sale, so the model must know the new floor before they run.
    GameFacade::mDiner->confirmBuyFloor(tile, sale, isBatch);
    if (isBatch)
        _scene.makeAllFloors();
    else
        _scene.makeFloor(tile);
}

void DecorationMode::onUIBuyWall(VWWall& wall, const SaleOrRestoreItemVO& sale) {
    GameFacade::mDiner->confirmBuyWall(wall.tilePos(), TXDirection::undefined, sale);
    wall.changeCsv(sale.csvId);
}

} // namespace lk
