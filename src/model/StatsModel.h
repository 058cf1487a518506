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
    /// The running day's row.
    [[nodiscard]] const StatsVO& todayStats() const { return _todayStats.value(); }
    /// Counts in the running day's row, and stores it.
    template <class Change>
    void changeTodayStats(Change change) {
        change(_todayStats.value());
        saveStatsToday();
    }

    /// Opens the books of a new day, to be filled in and then stored by addStatsToday().
    StatsVO& createNewStats();
    void addStatsToday();
    /// Goes on with today's stored row, or with an empty one if the save lacks it.
    void recoveryDay();
    /// Stores the running day's row with the cash as it is now.
    void saveStatsToday();

    /// Counts and stores what an ingredient was used.
    void statsUseShiCai(int id, int spend);
    /// The days from six days ago to today that have a row, oldest first.
    [[nodiscard]] std::vector<StatsVO> getRecent7DaysStats() const;

private:
    std::optional<StatsVO> _todayStats;
    std::map<int, StatsVO> historyDic;
};

} // namespace lk
