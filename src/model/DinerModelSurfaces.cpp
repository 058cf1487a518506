/*
 * Holds walls and floors in two stores of the same shape: dic maps a tile to the piece on it,
 * instoreDic maps a sheet id to the spare pieces. A tile without a piece shows the default look
 * from the sheet. Buying goes through shipWalllike, which swaps looks between the tile and the
 * store; the confirm methods around it work out the payment and read the stock before the swap,
 * since the swap changes it.
 */
#include "model/DinerModel.h"

#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "model/MapModel.h"
#include "model/Saturate.h"
#include "model/SaveRows.h"
#include "model/ShopRules.h"

namespace lk {
namespace {

int defaultWallId() {
    return sheets().coefDic["defaultWall"].param1;
}

int defaultFloorId() {
    return sheets().coefDic["defaultWall"].param2;
}

/// The tiles of the room that show this floor, row by row.
std::vector<Vec2i> tilesWithFloor(const DinerModel& diner, int csvId) {
    std::vector<Vec2i> tiles = GameFacade::mMap->dinerTiles();
    // Goes through getCsvIdForFloor, so bare tiles count as the default floor.
    std::erase_if(tiles, [&](Vec2i tile) { return diner.getCsvIdForFloor(tile.x, tile.y) != csvId; });
    return tiles;
}

} // namespace

void DinerModel::Walllike::load(const std::shared_ptr<StaticItemVO>& piece) {
    if (piece->place == StaticItemInPlace::InScene)
        dic[{piece->x, piece->y}] = piece;
    else
        instoreDic[piece->csvId].push_back(piece);
}

std::shared_ptr<StaticItemVO> DinerModel::Walllike::at(Vec2i tile) const {
    const auto found = dic.find({tile.x, tile.y});
    return found == dic.end() ? nullptr : found->second;
}

int DinerModel::Walllike::numInStore(int csvId) const {
    const auto found = instoreDic.find(csvId);
    return found == instoreDic.end() ? 0 : static_cast<int>(found->second.size());
}

void DinerModel::resetWallAndFloors() {
    _walls = {};
    _floors = {};
}

int DinerModel::getCsvIdForWall(int x, int y) const {
    const auto piece = getOwnedWall(x, y);
    return piece ? piece->csvId : defaultWallId();
}

int DinerModel::getCsvIdForFloor(int x, int y) const {
    const auto piece = _floors.at({x, y});
    return piece ? piece->csvId : defaultFloorId();
}

std::shared_ptr<StaticItemVO> DinerModel::getOwnedWall(int x, int y) const {
    return _walls.at({x, y});
}

int DinerModel::calcFloorPlacedTimes(int csvId) const {
    return static_cast<int>(tilesWithFloor(*this, csvId).size());
}

std::vector<SaleOrRestoreItemVO> DinerModel::calcSaleOrRestoreWalls() const {
    return calcSaleOrRestoreOfType(Defines::STATICITEM_TYPE_WALL, _walls, 1);
}

std::vector<SaleOrRestoreItemVO> DinerModel::calcSaleOrRestoreFloors(bool batchReplaceOn, int selectedCsvId) const {
    // A batch needs one piece for each tile that now shows the selected floor.
    const int numNeed = batchReplaceOn ? calcFloorPlacedTimes(selectedCsvId) : 1;
    return calcSaleOrRestoreOfType(Defines::STATICITEM_TYPE_FLOOR, _floors, numNeed);
}

std::vector<SaleOrRestoreItemVO> DinerModel::calcSaleOrRestoreOfType(int type, const Walllike& target, int numNeed) {
    std::vector<SaleOrRestoreItemVO> entries;
    for (const TXCsvStaticitem& row : sheets().staticitemList) {
        if (row.type != type)
            continue;
        SaleOrRestoreItemVO entry{ShopRules::entryOf(row), target.numInStore(row.id)};
        // Needing 6 with 2 in store lacks 4, so a final price of 30 sums to 120. With more in
        // store than needed the lack is negative, and the sums take its sign.
        entry.numLack = numNeed - entry.numInStore;
        entry.finalPriceSum = multiplySaturating(entry.finalPrice, entry.numLack);
        entry.fullPriceSum = multiplySaturating(row.price, entry.numLack);
        entries.push_back(entry);
    }
    std::ranges::stable_sort(entries, ShopRules::listsBefore);
    return entries;
}

void DinerModel::confirmBuyWall(Vec2i wallPos, TXDirection dir, const SaleItemVO& saleVO) {
    confirmBuyWalllike(wallPos, dir, saleVO.csvId, _walls, defaultWallId());
}

void DinerModel::confirmBuyFloor(Vec2i floorPos, const SaleItemVO& saleVO, bool isBatchReplace) {
    if (!isBatchReplace) {
        confirmBuyWalllike(floorPos, TXDirection::undefined, saleVO.csvId, _floors, defaultFloorId());
        return;
    }
    const int oldCsvId = getCsvIdForFloor(floorPos.x, floorPos.y);
    // Without this, a batch could charge for swapping a floor for itself.
    if (oldCsvId == saleVO.csvId)
        return;
    // Tiles and lack are fixed before the loop, because shipping changes both. Replacing 6 tiles
    // with 2 pieces in store pays for 4.
    const std::vector<Vec2i> tiles = tilesWithFloor(*this, oldCsvId);
    const int numLack = static_cast<int>(tiles.size()) - _floors.numInStore(saleVO.csvId);
    for (const Vec2i tile : tiles)
        shipWalllike(tile, TXDirection::undefined, saleVO.csvId, _floors, defaultFloorId());
    if (numLack > 0)
        checkoutPayment(multiplySaturating(numLack, saleVO.finalPrice));
}

void DinerModel::confirmBuyWalllike(Vec2i pos, TXDirection dir, int saleCsvId, Walllike& target, int defaultCsvId) {
    const int price = ShopRules::priceOf(sheets().staticitemDic[saleCsvId]);
    // Must be read before shipWalllike, which uses up a stored piece; a piece from the store costs
    // nothing.
    const bool isInStore = target.numInStore(saleCsvId) > 0;
    shipWalllike(pos, dir, saleCsvId, target, defaultCsvId);
    if (!isInStore)
        checkoutPayment(price);
}

// Rows stay where they are and trade sheet ids: the tile's row takes the new one, and a row in the
// store takes the old one, so no piece is ever lost.
void DinerModel::shipWalllike(Vec2i pos, TXDirection dir, int saleCsvId, Walllike& target, int defaultCsvId) {
    const auto add = [&target](const std::shared_ptr<StaticItemVO>& piece) {
        insertWithNewId(*piece);
        target.load(piece);
    };

    // On a bare tile with default 1, buying 5 with none in store adds a placed row 5 and a stored
    // row 1. Putting 1 back later turns the placed row into 1 and the stored one into 5, with no
    // new row.
    int replacedCsvId = defaultCsvId;
    if (const auto placed = target.at(pos)) {
        replacedCsvId = std::exchange(placed->csvId, saleCsvId);
        saveDb().update(*placed);
    } else {
        add(StaticItemVO::createFromWall(pos, dir, saleCsvId, StaticItemInPlace::InScene));
    }

    StaticItemList& store = target.instoreDic[saleCsvId];
    if (store.empty()) {
        add(StaticItemVO::createFromWall({0, 0}, TXDirection::undefined, replacedCsvId, StaticItemInPlace::InStore));
        return;
    }
    const std::shared_ptr<StaticItemVO> stored = store.front();
    // Taken out before its id changes, because instoreDic files it by that id; load then puts it
    // under the new one.
    store.erase(store.begin());
    stored->csvId = replacedCsvId;
    saveDb().update(*stored);
    target.load(stored);
}

// Matches walls by their index in the two lines; a wall past the end of the new line goes to the
// store. The keys of dic stay at the old tiles throughout, so a moved wall cannot be taken for one
// that has yet to move.
void DinerModel::moveWalls(const std::vector<Vec2i>& oldLine, const std::vector<Vec2i>& newLine) {
    for (std::size_t i = 0; i < oldLine.size(); ++i) {
        const auto piece = _walls.at(oldLine[i]);
        if (!piece)
            continue;
        if (i < newLine.size())
            piece->setTile(newLine[i]);
        else
            piece->place = StaticItemInPlace::InStore;
        saveDb().update(*piece);
    }
}

} // namespace lk
