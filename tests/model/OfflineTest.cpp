/*
 * Checks how PredictModel settles the time that passes while the player is away: the days it
 * plays, the orders it serves, and what it books in cash, popularity and statistics. Most tests
 * call open() for a level 4 restaurant with a known number of guests, then stayAway(), which moves
 * the clock, expects a report to be due and returns it. Settling changes the models themselves, so
 * a second absence in the same test starts from the state that the first one left. The test of the
 * walks works out the length of a meal from map paths and compares the orders with it.
 */
#include "ModelTest.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "model/PredictModel.h"

#include <cmath>

namespace lk {
namespace {

class Offline : public ModelTest {
protected:
    static constexpr int kThreeHours = 3 * 3600;

    /// Three days at most, of 20 customers each, which the seats can easily take.
    void open() {
        // The rate depends on today's total from the diner, so the game has to be started before
        // it is set. A larger value means fewer guests; the tests that want a crowd set it to 1.
        edit(sheets().levelDic[4]).offlineEarnMaxDays = 3;
        game.start(furnishedRestaurant(4));
        setCoef("spawnClientRate", 18 * diner().totalMeiliToday());
    }

    // Uses EXPECT because gtest's ASSERT macros need a function that returns void. The report is
    // still worked out if the check fails.
    PredictReport stayAway(std::int64_t seconds) {
        passSeconds(seconds);
        EXPECT_TRUE(prediction.shouldCalcOfflineEarns());
        return prediction.calcOfflineEarns();
    }

    PredictModel prediction;
};

TEST_F(Offline, AReportNeedsTheTutorialOverAndSixMinutesAwayAtTheMomentOfReturn) {
    game.start();
    EXPECT_FALSE(prediction.shouldCalcOfflineEarns(kThreeHours));
    game.kill();

    open();
    // One second short of the six minutes.
    passSeconds(359);
    EXPECT_FALSE(prediction.shouldCalcOfflineEarns());
    passSeconds(kThreeHours);
    // The time away is read before saveDayTime() renews the save time. The report still covers
    // three days afterwards, so it has to go by the length given to the check and not by the
    // clock.
    const std::int64_t away = day().passedMsSinceLastSave();
    day().saveDayTime();
    ASSERT_TRUE(prediction.shouldCalcOfflineEarns(away));
    EXPECT_EQ(prediction.calcOfflineEarns().passedGameDays, 3);
}

TEST_F(Offline, TheReportMatchesWhatHappenedToCashStockAndBooks) {
    open();
    const int cash = diner().getCash();
    const int renqi = diner().getRenQi();
    const int wages = stats().gongzi;
    // One portion of quality ingredients for each dish on the menu, so the expected number of
    // happy guests equals the number of dishes, and popularity rises by the same number.
    for (const auto& dish : dishes().todayCaiDan()) {
        const TXCsvCaiyao& row = sheets().caiyaoDic[dish->csvId];
        pantry().addQualityShiCaiOwnCount(row.shicai, row.spend);
    }
    // Starting at minute 360 leaves part of the first day, which brings 10 of its 20 guests. The
    // next two days bring 20 each, while wages are due in full for all three.
    day().setToday(1, 360);

    const PredictReport report = stayAway(kThreeHours);
    EXPECT_FALSE(report.hasAbort) << report.abortReason;
    EXPECT_EQ(report.numSuccOrders, 10 + 20 + 20);
    EXPECT_EQ(report.numSalary, 3 * wages);
    EXPECT_EQ(diner().getCash(), cash + report.numIncomingCoins - report.numSalary);
    EXPECT_EQ(report.numHappy, std::ssize(dishes().todayCaiDan()));
    EXPECT_EQ(diner().getRenQi(), renqi + report.numHappy);
    EXPECT_EQ(std::tuple(day().getToday(), day().getMinutes(), day().getIsYingye()), std::tuple(4, 0, true));

    int income = 0;
    // The income is spread over the rows of several days, so only their sum can match the report.
    for (const StatsVO& row : saveDb().all<StatsVO>())
        income += row.shouru;
    EXPECT_EQ(income, report.numIncomingCoins);
}

TEST_F(Offline, SeatsAndTheTimeThatAMealTakesLimitACrowd) {
    open();
    setCoef("spawnClientRate", 1);
    setCoef("moveStepDurationByMinJie", 0, 1, 0, 1);
    setCoef("chushiCookTime", 0, 1, 122);
    // A meal takes 260 minutes and the walk from the street, so each seat serves two.
    EXPECT_EQ(stayAway(360).numSuccOrders, 2 * diner().pairCount());
    // 360 seconds away make one game day, so the date goes from 1 to 2.
    EXPECT_EQ(day().getToday(), 2);

    // With no stove nothing can be cooked, yet the days still pass up to the limit of 3.
    diner().sellStaticItem(diner().cookerList().front());
    const PredictReport withoutStove = stayAway(kThreeHours);
    EXPECT_EQ(withoutStove.numSuccOrders, 0);
    EXPECT_EQ(withoutStove.passedGameDays, 3);
}

TEST_F(Offline, AMealTakesTheWaitersWalksToTheTableAndOnAverageToAStoveAndBack) {
    game.start(furnishedRestaurant(10));
    setCoef("spawnClientRate", 1);
    setCoef("chushiCookTime", 0, 1, 0);
    ASSERT_GT(diner().cookerList().size(), 1U) << "with one stove the two averages would agree";
    const MapModel& map = *GameFacade::mMap;
    // Counts the steps of a path that ends beside the target, since desks and stoves cannot be
    // stepped on.
    const auto stepsBeside = [&](Vec2i from, Vec2i to) {
        return static_cast<float>(map.findNear(from.x, from.y, to.x, to.y, 1).size());
    };

    // Where the report will start from: the street tile it draws and the waiter's tile it is handed.
    const Random drawn = engine().random();
    const Vec2i spawn = map.getEnterAndExit().first;
    engine().random() = drawn;
    // The ready positions are handed out in turn. One call here and one for each other waiter
    // complete the round, so the report gets this same tile.
    const Vec2i waiting = diner().nextXiaoErReadyPos();
    for (int i = 1; i < diner().xiaoerCountToday(); ++i)
        static_cast<void>(diner().nextXiaoErReadyPos());

    float toDesks = 0;
    float toStovesAndBack = 0;
    for (const auto& desk : diner().deskList()) {
        toDesks += stepsBeside(waiting, desk->tile());
        for (const auto& stove : diner().cookerList())
            toStovesAndBack += 2 * stepsBeside(desk->tile(), stove->tile());
    }
    const auto desks = static_cast<float>(diner().deskList().size());
    const auto stoves = static_cast<float>(diner().cookerList().size());
    const float fromStreet = static_cast<float>(map.find(spawn.x, spawn.y, map.doorTileX(), map.doorTileY()).size());

    // Each of the waiter's steps takes twice its seconds in game minutes.
    const float stepSeconds = 1.5F;
    setCoef("moveStepDurationByMinJie", 0, 1, 3, 2);
    // The walk to a stove and back is averaged over each pairing of desk and stove, hence the
    // division by desks times stoves: 3 desks and 2 stoves give 6 pairs. The guest's own walk
    // counts one minute a tile.
    const float minutesPerMeal = 2 * stepSeconds * (toStovesAndBack / (desks * stoves)) +
                                 2 * stepSeconds * (toDesks / desks) + fromStreet + Defines::BAIXING_EATING_TICK;
    // Rounded down, as a meal that cannot end in time is not served. The check that follows keeps
    // the comparison from passing as 0 equals 0.
    const int meals = static_cast<int>(std::floor(Defines::MINUTES_21_00 / minutesPerMeal));
    ASSERT_GT(meals, 0);
    EXPECT_EQ(stayAway(360).numSuccOrders, meals * diner().pairCount()) << minutesPerMeal << " minutes a meal";
}

TEST_F(Offline, ItStopsForWantOfStockOrStaff) {
    open();
    for (const TXCsvShicai& row : sheets().shicaiList)
        items().setItem(row.id, 0, 0);
    const PredictReport starved = stayAway(kThreeHours);
    EXPECT_TRUE(starved.hasAbort);
    EXPECT_EQ(starved.passedGameDays, 1);
    EXPECT_EQ(saveDb().first<StatsVO>()->runAwayClientCount, 1);

    const auto underpaid = diner().employeeList().front();
    underpaid->setXiangxinli(60);
    underpaid->xinzi = 0;
    // Closing time, so the day's business is over and the unpaid employee's wish to leave is what
    // the report meets first.
    day().setToday(2, Defines::MINUTES_21_00);
    const PredictReport deserted = stayAway(kThreeHours);
    EXPECT_EQ(deserted.abortReason, localized("有员工提出离职"));
    EXPECT_EQ(deserted.passedGameDays, 1);
    EXPECT_EQ(stayAway(kThreeHours).passedGameDays, 0);

    game.nextDay();
    EXPECT_EQ(stayAway(kThreeHours).abortReason, localized("员工不足"));
    // Day 2 plus the one day that passed makes 3, and nextDay() makes 4. The two reports that
    // stopped at once added nothing.
    EXPECT_EQ(day().getToday(), 4);
}

} // namespace
} // namespace lk
