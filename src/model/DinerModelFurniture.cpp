/*
 * Keeps the diner's furniture in one list of everything and one list per kind, both sharing the
 * same objects, and pairs placed chairs with free desks beside them. Rows are loaded first and
 * paired afterwards; buying, selling and upgrading change the lists and the save together. A
 * sample is listed without being saved, and its id of 0 sets it apart from an owned piece.
 */
#include "model/DinerModel.h"

#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "model/CsvVOMergeShortcut.h"
#include "model/MapModel.h"
#include "model/SaveRows.h"
#include "model/ShopRules.h"

namespace lk {
namespace {

using CsvVOMergeShortcut::getCsv;

constexpr float kRefundShare = 0.5F;

bool isFurniture(int type) {
    return type >= Defines::STATICITEM_TYPE_DESK && type <= Defines::STATICITEM_TYPE_DECO;
}

bool isUnpaired(const StaticItemVO& piece) {
    return piece.place == StaticItemInPlace::InScene && piece.pairItem.expired();
}

// True for tiles one step apart: (3,4) and (3,5) give 1, while a diagonal such as (3,4) and (4,5)
// gives 2 and the same tile gives 0.
bool areSideBySide(const StaticItemVO& a, const StaticItemVO& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

/// Moves a piece along with the room, or to the store if the new room has no place for it.
void shift(StaticItemVO& piece, Vec2i offset) {
    if (GameFacade::mMap->dinerRect().contains(piece.tile() + offset))
        piece.setTile(piece.tile() + offset);
    else
        piece.place = StaticItemInPlace::InStore;
    saveDb().update(piece);
}

} // namespace

void DinerModel::loadStaticItems() {
    for (StaticItemList* list : {&_staticItemList, &_deskList, &_chairList, &_cookerList, &_checkoutList, &_decoList})
        list->clear();
    resetWallAndFloors();
    for (const auto& piece : loadSharedRows<StaticItemVO>()) {
        if (piece->type() == Defines::STATICITEM_TYPE_WALL)
            loadOwnedWall(piece);
        else if (piece->type() == Defines::STATICITEM_TYPE_FLOOR)
            loadOwnedFloor(piece);
        else
            listStaticItem(piece);
    }
    // pairTableSeats only adds to the count, and it needs the desks and chairs all listed, so both
    // steps wait for the loop.
    _pairCount = 0;
    pairTableSeats();
}

StaticItemList& DinerModel::listOfKind(int type) {
    switch (type) {
    case Defines::STATICITEM_TYPE_DESK: return _deskList;
    case Defines::STATICITEM_TYPE_CHAIR: return _chairList;
    case Defines::STATICITEM_TYPE_COOKER: return _cookerList;
    case Defines::STATICITEM_TYPE_CHECKOUT: return _checkoutList;
    default: return _decoList;
    }
}

void DinerModel::listStaticItem(const std::shared_ptr<StaticItemVO>& vo) {
    listOfKind(vo->type()).push_back(vo);
    _staticItemList.push_back(vo);
}

void DinerModel::unlistStaticItem(const std::shared_ptr<StaticItemVO>& vo) {
    std::erase(listOfKind(vo->type()), vo);
    std::erase(_staticItemList, vo);
}

void DinerModel::pairTableSeats() {
    for (const auto& chair : _chairList) {
        if (!isUnpaired(*chair))
            continue;
        // Takes the first free desk in list order. Once paired, a desk fails isUnpaired, so it
        // serves one chair, and running this again keeps the existing pairs.
        const auto desk =
            std::ranges::find_if(_deskList, [&](const auto& d) { return isUnpaired(*d) && areSideBySide(*d, *chair); });
        if (desk == _deskList.end())
            continue;
        chair->pairItem = *desk;
        (*desk)->pairItem = chair;
        ++_pairCount;
    }
    sortSeatListByPrice();
}

void DinerModel::unpairTableSeats() {
    _pairCount = 0;
    for (const auto& piece : _staticItemList)
        piece->pairItem.reset();
}

void DinerModel::sortSeatListByPrice() {
    _sortedSeatList = _chairList;
    // Chairs without a desk are dropped before the sort, so lock() below has a partner to return.
    std::erase_if(_sortedSeatList, [](const auto& chair) { return chair->pairItem.expired(); });
    std::ranges::stable_sort(_sortedSeatList, std::greater{}, [](const auto& chair) {
        return std::int64_t{getCsv(*chair).price} + getCsv(*chair->pairItem.lock()).price;
    });
}

std::vector<SaleItemVO> DinerModel::calcSaleStaticItems(int filterType) const {
    std::vector<SaleItemVO> entries;
    for (const TXCsvStaticitem& row : sheets().staticitemList) {
        if (filterType == 0 ? isFurniture(row.type) : row.type == filterType)
            entries.push_back(ShopRules::entryOf(row));
    }
    std::ranges::stable_sort(entries, ShopRules::listsBefore);
    return entries;
}

bool DinerModel::calcHasDiscountStaticItem(const TXCsvStaticitem& row) {
    return ShopRules::hasDiscount(row);
}

std::shared_ptr<StaticItemVO> DinerModel::addStaticItemSample(const SaleItemVO& saleVO) {
    auto sample = StaticItemVO::createFromBuying(saleVO.csvId);
    listStaticItem(sample);
    return sample;
}

// Recognises the sample as the last listed piece with id 0, so nothing else may be listed between
// adding and removing it.
void DinerModel::delStaticItemSample() {
    // An upgrade reloads the lists, and the sample is gone with them.
    if (_staticItemList.empty() || _staticItemList.back()->id != 0)
        return;
    const std::shared_ptr<StaticItemVO> sample = _staticItemList.back();
    unlistStaticItem(sample);
}

std::shared_ptr<StaticItemVO> DinerModel::addStaticItem(std::shared_ptr<StaticItemVO> vo) {
    listStaticItem(vo);
    insertWithNewId(*vo);
    return vo;
}

// Lists the piece itself, so a sample must have been taken off the lists first, or it would stand
// there twice.
void DinerModel::finishBuyStaticItem(std::shared_ptr<StaticItemVO> vo) {
    vo->place = StaticItemInPlace::InScene;
    addStaticItem(vo);
    checkoutPayment(ShopRules::priceOf(getCsv(*vo)));
}

void DinerModel::modifyStaticItem(StaticItemVO& vo) {
    saveDb().update(vo);
}

void DinerModel::sellStaticItem(std::shared_ptr<StaticItemVO> vo) {
    // Samples and pieces already sold are refused, so a repeated call pays no second refund.
    const bool isOwned = vo->id != 0 && std::ranges::find(_staticItemList, vo) != _staticItemList.end();
    if (!isOwned)
        return;
    // The refund is half of what the shop asks now, not of what was once paid: 25 gives 12.5,
    // which rounds to the even 12.
    addCashWithStats(roundHalfEven(static_cast<float>(ShopRules::priceOf(getCsv(*vo))) * kRefundShare));
    saveDb().remove(*vo);
    unlistStaticItem(vo);
}

// The map must already hold the new room, as offset is its corner less the old one: from (14,13)
// to (13,12) the pieces move by (-1,-1).
void DinerModel::upgradeLevelFrom(const RectInt& dinerRectBeforeUpgrading,
                                  const std::vector<Vec2i>& wall1PosListBeforeUpgrading,
                                  const std::vector<Vec2i>& wall2PosListBeforeUpgrading) {
    const MapModel& map = *GameFacade::mMap;
    moveWalls(wall1PosListBeforeUpgrading, map.wall1PosList());
    moveWalls(wall2PosListBeforeUpgrading, map.wall2PosList());

    const Vec2i offset = map.dinerRect().min() - dinerRectBeforeUpgrading.min();
    for (const auto& [tile, floor] : _floors.dic) {
        if (dinerRectBeforeUpgrading.contains(floor->tile()))
            shift(*floor, offset);
    }
    for (const auto& piece : _staticItemList)
        shift(*piece, offset);

    // The tile keys of the wall and floor maps still name the old places; reading the saved rows
    // back rebuilds them and the pairs.
    loadStaticItems();
    setLevel(getLevel() + 1);
}

} // namespace lk
