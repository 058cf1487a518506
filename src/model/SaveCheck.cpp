/*
 * Tests the rows of the save, table by table, before they are played. checkTable() loads a table
 * and passes each row to the check() overload for its type, which compares ids with the sheets and
 * numbers with fixed limits through the small require functions. Whatever fails goes to the
 * database's refuse() with a message naming the column. A new kind of row needs both an overload
 * and a call in refuseUnplayableSave().
 */
#include "model/SaveCheck.h"

#include "foundation/Defines.h"
#include "foundation/config/ConfigModel.h"
#include "model/CaiYaoVO.h"
#include "model/CdModel.h"
#include "model/DayModel.h"
#include "model/DinerVO.h"
#include "model/EmployeeVO.h"
#include "model/LimitedSaleModel.h"
#include "model/MissionModel.h"
#include "model/OwnItemVO.h"
#include "model/SaveRows.h"
#include "model/StaticItemVO.h"
#include "model/StatsVO.h"
#include "model/tutorial/NewbeGuideModel.h"

#include <fmt/core.h>

namespace lk {
namespace {

// Far beyond any real game, yet small enough that counting on from there cannot overflow.
constexpr std::int64_t kLargestCount = 1'000'000'000;
constexpr std::int64_t kFarthestTile = 10'000;
// Used as seconds. Even turned into milliseconds, this makes 10^18, which still fits in 64 bits.
constexpr std::int64_t kFarthestTime = 1'000'000'000'000'000;

// Other code looks up sheet rows by these ids without testing them first, as StaticItemVO::type()
// does, so an unknown id has to be caught here.
template <class Row>
void requireKnown(const char* column, int id, const SheetDic<int, Row>& sheet) {
    if (!sheet.contains(id))
        saveDb().refuse(fmt::format("{} is {}, which this game does not know", column, id));
}

// Both limits are themselves allowed.
void requireWithin(const char* column, std::int64_t value, std::int64_t least, std::int64_t most) {
    if (value < least || value > most)
        saveDb().refuse(fmt::format("{} is out of range for {}", value, column));
}

void requireTime(const char* column, std::int64_t unixSeconds) {
    requireWithin(column, unixSeconds, -kFarthestTime, kFarthestTime);
}

void check(const DinerVO& row) {
    requireKnown("DinerVO.level", row.level, sheets().levelDic);
}

void check(const DayVO& row) {
    requireWithin("DayVO.day", row.day, 1, kLargestCount);
    // The upper limit only guards the arithmetic; it is not the length of a business day.
    requireWithin("DayVO.minute", row.minute, 0, kLargestCount);
    requireTime("DayVO.realTimestamp", row.realTimestamp);
}

void check(const CdVO& row) {
    requireTime("CdVO.realTimestampEnd", row.realTimestampEnd);
}

void check(const EmployeeVO& row) {
    requireKnown("EmployeeVO.csvId", row.csvId, sheets().rencaiDic);
    // 0 stands for no equipment and is not looked up.
    if (row.equipCsvId != 0)
        requireKnown("EmployeeVO.equipCsvId", row.equipCsvId, sheets().equipmentDic);
    requireWithin("EmployeeVO.type", row.type, Defines::ETYPE_XiaoEr, Defines::ETYPE_YingBin);
    // Unlike the lasting type above, today's type may go down to 0.
    requireWithin("EmployeeVO.typeToday", row.typeToday, 0, Defines::ETYPE_YingBin);
}

void check(const StaticItemVO& row) {
    requireKnown("StaticItemVO.csvId", row.csvId, sheets().staticitemDic);
    requireWithin("StaticItemVO.x", row.x, -kFarthestTile, kFarthestTile);
    requireWithin("StaticItemVO.y", row.y, -kFarthestTile, kFarthestTile);
    // The enum is compared as a number, so a direction added with a value above BL would be
    // refused until this limit is raised. The same holds for places above InStore in the next
    // check.
    requireWithin("StaticItemVO.direction", static_cast<int>(row.direction), 0, static_cast<int>(TXDirection::BL));
    requireWithin("StaticItemVO.place", static_cast<int>(row.place), 0, static_cast<int>(StaticItemInPlace::InStore));
}

void check(const CaiYaoDevVO& row) {
    // The row's own id is the sheet's id here; there is no separate csvId.
    requireKnown("CaiYaoDevVO.id", row.id, sheets().caiyaoDic);
    requireTime("CaiYaoDevVO.realTimestampStartDev", row.realTimestampStartDev);
}

void check(const OwnItemVO& row) {
    requireKnown("OwnItemVO.csvId", row.csvId, sheets().itemDic);
    requireWithin("OwnItemVO.level", row.level, Defines::SHICAI_DEFAULT_LEVEL, Defines::SHICAI_QUALITY_LEVEL);
}

void check(const LimitedSaleVO& row) {
    requireKnown("LimitedSaleVO.csvId", row.csvId, sheets().itemDic);
}

/// Any figures can be played; reading them is the check.
void check(const StatsVO&) {}

void check(const MissionVO& row) {
    requireKnown("MissionVO.csvId", row.csvId, sheets().missionDic);
    requireWithin("MissionVO.numSuccTimes", row.numSuccTimes, 0, std::numeric_limits<int>::max());
}

void check(const NewbeGuideVO& row) {
    requireTime("NewbeGuideVO.data", row.data);
}

/// Returns whether the table has any row.
template <class Row>
bool checkTable() {
    const std::vector<Row> rows = saveDb().all<Row>();
    // The overload is chosen by the row type, which is why even StatsVO, with nothing to test, has
    // one.
    for (const Row& row : rows)
        check(row);
    return !rows.empty();
}

} // namespace

void refuseUnplayableSave() {
    const bool hasDiner = checkTable<DinerVO>();
    const bool hasDay = checkTable<DayVO>();
    // The two tables must both have rows or both be empty. An empty pair passes, but a diner
    // without a day is refused, and so is a day without a diner.
    if (hasDiner != hasDay)
        saveDb().refuse(hasDiner ? "it has no DayVO row" : "it has a day but no DinerVO row");
    checkTable<CdVO>();
    checkTable<EmployeeVO>();
    checkTable<StaticItemVO>();
    checkTable<CaiYaoDevVO>();
    checkTable<OwnItemVO>();
    checkTable<LimitedSaleVO>();
    checkTable<StatsVO>();
    checkTable<MissionVO>();
    checkTable<NewbeGuideVO>();
}

} // namespace lk
