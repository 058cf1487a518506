#pragma once

#include "engine/core/Object.h"
#include "model/StatsVO.h"

#include <map>
#include <optional>
#include <vector>

namespace lk {

/// One row of statistics for each business day, of which the last week is kept for the charts.
class StatsModel : public Object {
public:
    /// Also deletes the rows that are too old to be shown.
    void loadStats();

    /// False from the launch until the day has been started or resumed.
    [[nodiscard]] bool hasTodayStats() const { return _todayStats.has_value(); }
    /// The running day's row, to read or to count in; follow a change with saveStatsToday().
    StatsVO& todayStats() { return _todayStats.value(); }

    /// Opens the books of a new day. They are stored by addStatsToday().
    StatsVO& createNewStats();
    void addStatsToday();
    /// Goes on with today's stored row, or with an empty one if the save lacks it.
    void recoveryDay();
    void saveStatsToday();

    void statsUseShiCai(int id, int spend);
    /// The days from six days ago to today that have a row, oldest first.
    [[nodiscard]] std::vector<StatsVO> getRecent7DaysStats() const;

private:
    std::optional<StatsVO> _todayStats;
    std::map<int, StatsVO> historyDic;
};

} // namespace lk
