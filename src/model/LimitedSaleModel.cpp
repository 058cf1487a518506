/*
 * Keeps the remaining supply of limited items in memory and writes each change straight to the
 * save. Every change goes through rowOf(), which creates the row on first use, so
 * loadLimitedSales() must run first or items already saved would get second rows.
 */
#include "model/LimitedSaleModel.h"

#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "model/CsvVOMergeShortcut.h"
#include "model/Saturate.h"
#include "model/SaveRows.h"

namespace lk {

void LimitedSaleVO::columns(Columns& c) {
    c("id", id)("csvId", csvId)("supplyNum", supplyNum);
}

void LimitedSaleModel::loadLimitedSales() {
    limitedSales = saveDb().all<LimitedSaleVO>();
}

std::optional<LimitedSaleVO> LimitedSaleModel::getQualityShiCai() const {
    for (const LimitedSaleVO& row : limitedSales) {
        if (row.supplyNum != 0 && CsvVOMergeShortcut::getCsv(row).type == Defines::ITEM_TYPE_SHICAI)
            return row;
    }
    return std::nullopt;
}

// Replaces the supply and does not add to it: restocking 1 where 1 is left still leaves 1.
void LimitedSaleModel::makeOnSale(int csvId, int supply) {
    LimitedSaleVO& row = rowOf(csvId);
    row.supplyNum = supply;
    saveDb().update(row);
}

void LimitedSaleModel::makeSale(int csvId) {
    makeOnSale(csvId, saturate(std::int64_t{rowOf(csvId).supplyNum} - 1));
}

// The reference holds only until the next new row, which may move the vector's contents.
LimitedSaleVO& LimitedSaleModel::rowOf(int csvId) {
    if (const auto found = std::ranges::find(limitedSales, csvId, &LimitedSaleVO::csvId); found != limitedSales.end())
        return *found;
    // Through the sheet, so that an unknown id throws instead of spoiling the save.
    LimitedSaleVO row{.csvId = sheets().itemDic[csvId].id};
    // Comes before the copy into the list, so that the listed row carries its new id for later
    // updates.
    insertWithNewId(row);
    return limitedSales.emplace_back(row);
}

} // namespace lk
