/*
 * Keeps the inventory in memory and in the save together. Lookups go through getOrCreateItem, so
 * even a question about an item can add a row. Every later change of a count goes through
 * changeCount, which saves the row and then tells the listeners.
 */
#include "model/OwnItemsModel.h"

#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "model/CsvVOMergeShortcut.h"
#include "model/EquipModel.h"
#include "model/Saturate.h"
#include "model/SaveRows.h"

namespace lk {
namespace {

// Listeners get the change that took place, not the one asked for: adding 100 to 2147483600 stops
// at 2147483647 and reports 47. The change is 64 bits wide because the difference of two ints may
// not fit in an int.
void changeCount(const std::shared_ptr<OwnItemVO>& row, std::int64_t change) {
    const int before = row->ownCount;
    addSaturating(row->ownCount, change);
    saveDb().update(*row);
    GameFacade::nOnItemNumChanged.dispatch(row, saturate(std::int64_t{row->ownCount} - before));
}

} // namespace

void OwnItemVO::columns(Columns& c) {
    c("id", id)("csvId", csvId)("level", level)("ownCount", ownCount);
}

void OwnItemsModel::loadOwnItems() {
    PlayerItems = loadSharedRows<OwnItemVO>();
}

std::shared_ptr<OwnItemVO> OwnItemsModel::getOrCreateItem(int csvId, int level) {
    for (const auto& row : PlayerItems) {
        if (row->csvId == csvId && row->level == level)
            return row;
    }
    // Through the sheet, so that an unknown id throws instead of spoiling the save.
    OwnItemVO row{.csvId = sheets().itemDic[csvId].id, .level = level};
    insertWithNewId(row);
    return PlayerItems.emplace_back(std::make_shared<OwnItemVO>(row));
}

int OwnItemsModel::getItemNum(int csvId, int level) {
    return getOrCreateItem(csvId, level)->ownCount;
}

// The list is a copy, but its rows are shared with the inventory, so their counts stay current.
OwnItemList OwnItemsModel::listOwnItemsByType(int type) const {
    OwnItemList rows = PlayerItems;
    std::erase_if(rows, [&](const auto& row) { return CsvVOMergeShortcut::getCsvItem(*row).type != type; });
    return rows;
}

void OwnItemsModel::addItem(int csvId, int level, int n) {
    changeCount(getOrCreateItem(csvId, level), n);
}

void OwnItemsModel::setItem(int csvId, int level, int count) {
    const auto row = getOrCreateItem(csvId, level);
    // Turned into a difference, so that listeners hear of it as of any other change: from 4 to 10
    // is +6.
    changeCount(row, std::int64_t{count} - row->ownCount);
}

bool OwnItemsModel::useItem(int csvId, int level, int n) {
    const auto row = getOrCreateItem(csvId, level);
    // All or nothing: with 3 in stock, a request for 5 leaves the 3 untouched.
    if (row->ownCount < n) {
        GameFacade::nOnItemNotEnough.dispatch(row);
        return false;
    }
    changeCount(row, -std::int64_t{n});
    return true;
}

std::string OwnItemsModel::getIconUrl(int csvId) {
    return "ui://corepack/" + std::to_string(csvId);
}

std::string OwnItemsModel::getItemDesc(int csvId) {
    const TXCsvItem& item = sheets().itemDic[csvId];
    return item.type == Defines::ITEM_TYPE_EQUIPMENT ? EquipModel::getEquipDesc(csvId) : item.name;
}

ItemDescription OwnItemsModel::getItemDescription(int csvId) {
    const TXCsvItem& item = sheets().itemDic[csvId];
    return item.type == Defines::ITEM_TYPE_EQUIPMENT ? EquipModel::getEquipDescription(csvId)
                                                     : ItemDescription{.name = item.name};
}

} // namespace lk
