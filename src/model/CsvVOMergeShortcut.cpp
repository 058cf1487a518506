/*
 * Finds the sheet row behind a game record by its csvId, so records need to carry only an id. The
 * getCsv() overloads pick the sheet by the record's type, and the name functions build on them.
 */
#include "model/CsvVOMergeShortcut.h"

#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "model/CaiYaoVO.h"
#include "model/EmployeeVO.h"
#include "model/LimitedSaleModel.h"
#include "model/OwnItemVO.h"
#include "model/StaticItemVO.h"

namespace lk::CsvVOMergeShortcut {

const TXCsvCaiyao& getCsv(const CaiYaoVO& vo) {
    return sheets().caiyaoDic[vo.csvId];
}

const TXCsvStaticitem& getCsv(const StaticItemVO& vo) {
    return sheets().staticitemDic[vo.csvId];
}

const TXCsvItem& getCsv(const LimitedSaleVO& vo) {
    return sheets().itemDic[vo.csvId];
}

const TXCsvRencai& getCsv(const EmployeeVO& vo) {
    return sheets().rencaiDic[vo.csvId];
}

// A stock record has two rows under the same id: this one describes it as an ingredient,
// getCsvItem() as an item.
const TXCsvShicai& getCsv(const OwnItemVO& vo) {
    return sheets().shicaiDic[vo.csvId];
}

const TXCsvItem& getCsvItem(const OwnItemVO& vo) {
    return sheets().itemDic[vo.csvId];
}

// Works because an ingredient and its item share one id across both sheets.
const TXCsvItem& getCsvItem(const TXCsvShicai& row) {
    return sheets().itemDic[row.id];
}

std::string getLocalizedName(const CaiYaoVO& vo) {
    return getCsv(vo).name;
}

std::string getLocalizedName(const OwnItemVO& vo) {
    return localized(getCsvItem(vo).name);
}

std::string getLocalizedName(const TXCsvShicai& row) {
    return getCsvItem(row).name;
}

std::string getLocalizedName(const TXCsvItem& row) {
    return row.name;
}

} // namespace lk::CsvVOMergeShortcut
