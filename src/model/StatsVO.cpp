/*
 * Books coins into a day's figures, reads a figure by its column name for the charts, and lists
 * the columns that are saved. The sums stop at the limits of an int.
 */
#include "model/StatsVO.h"

#include "engine/services/Database.h"
#include "model/Saturate.h"

namespace lk {
namespace {

constexpr std::pair<std::string_view, int StatsVO::*> kChartedColumns[]{
    {"chunlirun", &StatsVO::chunlirun},
    {"shouru", &StatsVO::shouru},
    {"zhichu", &StatsVO::zhichu},
    {"gongzi", &StatsVO::gongzi},
    {"zijin", &StatsVO::zijin},
    {"clientCount", &StatsVO::clientCount},
    {"deliveredClientCount", &StatsVO::deliveredClientCount},
    {"runAwayClientCount", &StatsVO::runAwayClientCount},
};

// The order must match `useShiCai`, as columns() pairs them by index.
constexpr std::array<const char*, StatsVO::kCountedShiCai> kShiCaiColumns{
    "useShiCai1", "useShiCai2", "useShiCai3", "useShiCai4", "useShiCai5",
    "useShiCai6", "useShiCai7", "useShiCai8", "useShiCai9", "useShiCai10",
};

} // namespace

void StatsVO::bookCash(int change) {
    if (change < 0)
        subtractSaturating(zhichu, change);
    else
        addSaturating(shouru, change);
    addSaturating(chunlirun, change);
}

// A wage of 50 raises both `zhichu` and `gongzi` by 50, so passing it to bookCash() as well would
// count it twice.
void StatsVO::bookWage(int xinzi) {
    addSaturating(zhichu, xinzi);
    addSaturating(gongzi, xinzi);
    subtractSaturating(chunlirun, xinzi);
    addSaturating(employeeCount, 1);
}

int StatsVO::operator[](std::string_view column) const {
    for (const auto& [name, field] : kChartedColumns) {
        if (name == column)
            return this->*field;
    }
    // A column missing from the list, such as `employeeCount`, also reads as 0.
    return 0;
}

void StatsVO::columns(Columns& c) {
    c("id", id)("shouru", shouru)("zhichu", zhichu)("gongzi", gongzi)("chunlirun", chunlirun)("zijin", zijin);
    c("clientCount", clientCount)("deliveredClientCount", deliveredClientCount);
    c("runAwayClientCount", runAwayClientCount)("employeeCount", employeeCount);
    for (int i = 0; i < kCountedShiCai; ++i)
        c(kShiCaiColumns[i], useShiCai[i]);
}

} // namespace lk
