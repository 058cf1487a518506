#pragma once

#include <string>

namespace lk {

struct CaiYaoVO;
struct EmployeeVO;
struct LimitedSaleVO;
struct OwnItemVO;
struct StaticItemVO;
struct TXCsvCaiyao;
struct TXCsvItem;
struct TXCsvRencai;
struct TXCsvShicai;
struct TXCsvStaticitem;

/// From a record of the game to the sheet row that describes it.
namespace CsvVOMergeShortcut {

const TXCsvCaiyao& getCsv(const CaiYaoVO& vo);
const TXCsvStaticitem& getCsv(const StaticItemVO& vo);
const TXCsvItem& getCsv(const LimitedSaleVO& vo);
const TXCsvRencai& getCsv(const EmployeeVO& vo);
/// For the stock of an ingredient.
const TXCsvShicai& getCsv(const OwnItemVO& vo);

const TXCsvItem& getCsvItem(const OwnItemVO& vo);
const TXCsvItem& getCsvItem(const TXCsvShicai& row);

std::string getLocalizedName(const CaiYaoVO& vo);
std::string getLocalizedName(const OwnItemVO& vo);
std::string getLocalizedName(const TXCsvShicai& row);
std::string getLocalizedName(const TXCsvItem& row);

} // namespace CsvVOMergeShortcut

} // namespace lk
