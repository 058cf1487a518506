/*
 * Plays the restaurant's days without showing them, to work out what it earned while the player
 * was away. playOut measures the pace of service once, turns each day's minutes into a number of
 * orders, and books these one by one on the real models, so cash, stock, statistics and the date
 * do change. A day ends with fastEndDay, which also starts the next. The report collects the
 * totals and, through hasAbort, stops the run when staff want to quit or ingredients run short.
 */
#include "model/PredictModel.h"

#include "foundation/Defines.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "foundation/time/TXTrace.h"
#include "model/CaiYaoModel.h"
#include "model/CsvVOMergeShortcut.h"
#include "model/DayModel.h"
#include "model/DinerModel.h"
#include "model/GameRuleModel.h"
#include "model/MapModel.h"
#include "model/Saturate.h"
#include "model/ShiCaiModel.h"
#include "model/StatsModel.h"
#include "model/tutorial/NewbeGuideModel.h"

#include <fmt/core.h>

namespace lk {
namespace {

// Turns the durations of the rules, in seconds, into game minutes: a step of 0.5 seconds takes 1.
constexpr int kGameMinutesPerSecond = 2;

/// How quickly the restaurant gets through customers, in game minutes.
struct Pace {
    float minutesBetweenArrivals = 0;
    /// From the street to the end of the meal; not a number without a desk or a stove.
    float minutesPerCustomer = 0;
    int seats = 0;

    /// The arrivals or the seats set the limit, whichever is lower.
    [[nodiscard]] int ordersIn(int minutes) const {
        // Division by zero or by a value that is not a number ends up as 0 orders, and so does a
        // negative span of minutes. In 600 minutes, arrivals every 4 minutes allow 150 orders; at
        // 50 minutes per customer, 8 seats allow 12 * 8 = 96, and the lower number counts.
        const auto timesThatFit = [minutes](float length) {
            const float times = std::floor(static_cast<float>(minutes) / length);
            return std::isfinite(times) && times > 0 ? saturate(std::llrint(times)) : 0;
        };
        return std::min(timesThatFit(minutesBetweenArrivals),
                        multiplySaturating(timesThatFit(minutesPerCustomer), seats));
    }
};

/// The steps that a waiter takes for one order, on average: to the desk, and to a stove and back.
struct WaiterWalks {
    float toDesk = 0;
    float toCooker = 0;
};

// Averages over all desks, and over all pairs of desk and stove, as if each were used equally
// often. An unreachable one adds no steps.
WaiterWalks measureWaiterWalks(Vec2i readyPos) {
    const DinerModel& diner = *GameFacade::mDiner;
    const auto stepsBeside = [](Vec2i from, Vec2i to) {
        return GameFacade::mMap->findNear(from.x, from.y, to.x, to.y, 1).size();
    };
    std::size_t deskSteps = 0;
    std::size_t cookerSteps = 0;
    for (const auto& desk : diner.deskList()) {
        deskSteps += stepsBeside(readyPos, desk->tile());
        // Counted twice, for the way there and the way back.
        for (const auto& cooker : diner.cookerList())
            cookerSteps += 2 * stepsBeside(desk->tile(), cooker->tile());
    }
    const std::size_t desks = diner.deskList().size();
    // Without desks or stoves this is 0 / 0, which is not a number; ordersIn turns that into no
    // orders.
    return {static_cast<float>(deskSteps) / static_cast<float>(desks),
            static_cast<float>(cookerSteps) / static_cast<float>(desks * diner.cookerList().size())};
}

Pace measurePace() {
    DinerModel& diner = *GameFacade::mDiner;
    const GameRuleModel& rule = *GameFacade::mRule;
    const MapModel& map = *GameFacade::mMap;

    // A customer's step takes one game minute, and so does each tick of eating.
    const Vec2i spawn = map.getEnterAndExit().first;
    // The path leaves out its start and includes the door, so its size is the number of steps.
    const auto arriving = static_cast<float>(map.find(spawn.x, spawn.y, map.doorTileX(), map.doorTileY()).size());
    const WaiterWalks walks = measureWaiterWalks(diner.nextXiaoErReadyPos());
    const float waiterStep = kGameMinutesPerSecond * rule.xiaoerMoveStepDuration(diner.avgMinJieToday());
    const float cooking = kGameMinutesPerSecond * rule.chushiCookTime(diner.avgChuyiToday());
    return {kGameMinutesPerSecond * rule.spawnClientRate(diner.totalMeiliToday()),
            waiterStep * walks.toCooker + waiterStep * walks.toDesk + arriving + cooking + Defines::BAIXING_EATING_TICK,
            diner.pairCount()};
}

// A later reason replaces an earlier one: if staff want to quit when a day cut short by a shortage
// has ended, the report names the quitting.
void abortWith(PredictReport& report, std::string reason) {
    report.hasAbort = true;
    report.abortReason = std::move(reason);
}

void checkQuitting(PredictReport& report) {
    if (std::ranges::any_of(GameFacade::mDiner->employeeList(), &EmployeeVO::isQuiting))
        abortWith(report, localized("有员工提出离职"));
}

void predictOrder(PredictReport& report) {
    DinerModel& diner = *GameFacade::mDiner;
    StatsModel& stats = *GameFacade::mStats;
    const TXCsvCaiyao& dish = CsvVOMergeShortcut::getCsv(*GameFacade::mCaiYao->getRandomCaiYao());

    std::shared_ptr<OwnItemVO> stock;
    if (!GameFacade::mShiCai->hasEnoughShiCai(dish.shicai, dish.spend, stock)) {
        // The customer who could not be served still counts, as one who ran away.
        stats.changeTodayStats([](StatsVO& today) {
            addSaturating(today.clientCount, 1);
            addSaturating(today.runAwayClientCount, 1);
        });
        abortWith(report, DinerModel::describeShortage(dish));
        return;
    }
    GameFacade::mShiCai->useShiCai(*stock, dish.spend);
    if (stock->level == Defines::SHICAI_QUALITY_LEVEL) {
        diner.addRenQi(1);
        ++report.numHappy;
    }
    // Added in 64 bits and then limited, since the sum could exceed an int.
    diner.setCash(saturate(std::int64_t{diner.getCash()} + dish.price));
    stats.changeTodayStats([&dish](StatsVO& today) {
        addSaturating(today.clientCount, 1);
        today.bookCash(dish.price);
        addSaturating(today.deliveredClientCount, 1);
    });
    ++report.numSuccOrders;
    addSaturating(report.numIncomingCoins, dish.price);
}

void fastEndDay(PredictReport& report) {
    ++report.passedGameDays;
    // Salary is read and the statistics are saved before the date moves on, while they still
    // belong to the day that ends. Quitting is checked last, against the staff as they are after
    // the new day's start.
    addSaturating(report.numSalary, GameFacade::mStats->todayStats().gongzi);
    GameFacade::mStats->saveStatsToday();
    GameFacade::mDay->setToday(GameFacade::mDay->getToday() + 1);
    GameFacade::mDiner->startDayCelue();
    GameFacade::mDiner->startDay();
    checkQuitting(report);
}

// A shortage stops the orders but not the day: it is still closed, and counts in passedGameDays.
void predictDay(PredictReport& report, int orders) {
    for (int i = 0; i < orders && !report.hasAbort; ++i)
        predictOrder(report);
    fastEndDay(report);
}

} // namespace

std::string PredictReport::toString() const {
    std::string text = fmt::format("[PredictReport 经过了{}天，有效顾客{}人次，收入{}金币]", passedGameDays,
                                   numSuccOrders, numIncomingCoins);
    if (hasAbort)
        text += fmt::format("，但遇到问题{}导致自动营业受阻", abortReason);
    return text;
}

bool PredictModel::shouldCalcOfflineEarns() {
    return shouldCalcOfflineEarns(GameFacade::mDay->passedMsSinceLastSave());
}

bool PredictModel::shouldCalcOfflineEarns(std::int64_t secondsAway) {
    if (!GameFacade::mDay->getIsYingye() || !GameFacade::mNewbeGuide->isUnlocked(Defines::UNLOCK_GUAJI))
        return false;
    // Remembered for calcOfflineEarns, which takes no argument and so relies on this call having
    // come first.
    _passedMsSinceLastSave = secondsAway;
    return secondsAway >= Defines::REALTIME_ENABLE_FAST_PASS_TODAY;
}

PredictReport PredictModel::calcOfflineEarns() {
    return timeFly(_passedMsSinceLastSave * kGameMinutesPerSecond);
}

PredictReport PredictModel::timeFly(std::int64_t totalGameMinutesPassed) {
    PredictReport report = playOut(totalGameMinutesPassed);
    TXTrace::trace(report.toString());
    return report;
}

PredictReport PredictModel::playOut(std::int64_t totalGameMinutesPassed) {
    PredictReport report;
    checkQuitting(report);
    if (!report.hasAbort && !GameFacade::mDiner->isEveryJobStaffedToday())
        abortWith(report, localized("员工不足"));
    if (report.hasAbort)
        return report;

    const Pace pace = measurePace();
    // Today is played to its end however little time has passed. After 21:00 no minutes are left,
    // so the day closes without orders.
    predictDay(report, pace.ordersIn(Defines::MINUTES_21_00 - GameFacade::mDay->getMinutes()));

    const int mostDays = sheets().levelDic[GameFacade::mDiner->getLevel()].offlineEarnMaxDays;
    // Whole days only, up to the limit of the level. Today is already among passedGameDays, so a
    // result of 3 plays two more days, and 0 or 1 plays none.
    const auto days = std::min<std::int64_t>(mostDays, totalGameMinutesPassed / Defines::MINUTES_DAYOFF);
    while (report.passedGameDays < days && !report.hasAbort)
        predictDay(report, pace.ordersIn(Defines::MINUTES_21_00));
    return report;
}

} // namespace lk
