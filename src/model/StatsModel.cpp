/*
 * Keeps the running day's row as a separate copy beside the history by day, and writes it to both
 * the history and the save. The day must be known first, then recoveryDay() or createNewStats()
 * must set the row, since value() throws while it is empty. Each store also notifies the
 * listeners.
 */
#include "model/StatsModel.h"

#include "model/DayModel.h"
#include "model/DinerModel.h"
#include "model/Saturate.h"
#include "model/SaveRows.h"

namespace lk {
namespace {

constexpr int kDaysInWeek = 7;

} // namespace

void StatsModel::loadStats() {
    historyDic.clear();
    // On day 20 this deletes up to day 12. Day 13 stays stored, though the charts start at day 14.
    saveDb().execute("DELETE FROM StatsVO WHERE id<?", GameFacade::mDay->getToday() - kDaysInWeek);
    for (const StatsVO& row : saveDb().all<StatsVO>())
        historyDic[row.id] = row;
}

StatsVO& StatsModel::createNewStats() {
    return _todayStats.emplace();
}

void StatsModel::addStatsToday() {
    StatsVO& today = _todayStats.value();
    today.id = GameFacade::mDay->getToday();
    today.zijin = GameFacade::mDiner->getCash();
    storeRowById(historyDic, today);
    GameFacade::nTodayStatsChanged.dispatch();
}

void StatsModel::recoveryDay() {
    const auto stored = historyDic.find(GameFacade::mDay->getToday());
    if (stored == historyDic.end()) {
        createNewStats();
        addStatsToday();
        return;
    }
    _todayStats = stored->second;
    GameFacade::nTodayStatsChanged.dispatch();
}

void StatsModel::saveStatsToday() {
    StatsVO& today = _todayStats.value();
    today.zijin = GameFacade::mDiner->getCash();
    historyDic[today.id] = today;
    // Only updates, so addStatsToday() must have inserted the row before.
    saveDb().update(today);
    GameFacade::nTodayStatsChanged.dispatch();
}

void StatsModel::statsUseShiCai(int id, int spend) {
    // Ids count from 1 and the array from 0. Other ids are not counted, but the row is still
    // stored.
    if (id >= 1 && id <= StatsVO::kCountedShiCai)
        addSaturating(_todayStats.value().useShiCai[id - 1], spend);
    saveStatsToday();
}

std::vector<StatsVO> StatsModel::getRecent7DaysStats() const {
    const int today = GameFacade::mDay->getToday();
    std::vector<StatsVO> rows;
    // The first bound skips the day exactly a week ago, the second includes today.
    for (auto row = historyDic.upper_bound(today - kDaysInWeek); row != historyDic.upper_bound(today); ++row)
        rows.push_back(row->second);
    return rows;
}

} // namespace lk
