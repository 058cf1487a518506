/*
 * Plays whole business days in the scene: opening, dusk, closing, the night's change of day, and
 * what happens when decoration mode, turbo, a pause or a long absence cuts in. The tests push the
 * clock to a chosen minute or run the scene for some seconds, then look at the people, the books
 * and the recorded interface. At the normal pace one second is two game minutes, and most of the
 * time limits follow from that. Entering and leaving decoration mode is done by dispatching the
 * same notifications in pairs.
 */
#include "SceneTest.h"

#include "model/GameRuleModel.h"
#include "model/RenCaiModel.h"
#include "scene/decoration/DecorationMode.h"
#include "scene/people/VWChuShi.h"
#include "scene/people/VWXiaoEr.h"
#include "support/app/GameDriver.h"

namespace lk {
namespace {

using enum TXCustomerStatus;

constexpr int kHour = 3600;

class BusinessDay : public SceneTest {
protected:
    // Stops one game minute short and lets the scene close by itself, so the real closing code
    // runs. That minute takes half a second, well inside the limit.
    void runToClosing() {
        setMinute(Defines::MINUTES_DAYOFF - 1);
        ASSERT_TRUE(runUntil([] { return !scene().isOpen(); }, 1));
    }

    // Moves the wall clock while the scene is in the background and reports the same number of
    // seconds; no frame is played in between.
    void returnAfter(int seconds) {
        scene().goBackground();
        platform().shiftWallClock(seconds);
        scene().goForeground(seconds);
    }

    // Valid only within one day, since the minutes start from 0 again on the next.
    int minutesIn(double seconds) {
        const int before = day().getMinutes();
        run(seconds);
        return day().getMinutes() - before;
    }
};

TEST_F(BusinessDay, RunsFromMorningToNightAndIntoTheNext) {
    enter(furnishedRestaurant(10));
    diner().employeeList().at(0)->isQuiting = true;
    run(1);
    ASSERT_EQ(ui->chats.size(), 1U);
    EXPECT_EQ(ui->chats[0].name, diner().employeeList().at(0)->name);

    // With the second above this makes 360 seconds, or 720 game minutes, when dusk begins. Thirty
    // more seconds lead to the closing.
    run(359);
    EXPECT_EQ(day().dayPhrase(), DayPhrase::dusk);
    const std::size_t atDusk = scene().baixingList().size();
    run(29.5);
    // In the evening people go and are not replaced, so the number must fall even before the doors
    // close.
    EXPECT_LT(scene().baixingList().size(), atDusk);
    run(0.5);
    EXPECT_FALSE(scene().isOpen());
    EXPECT_GT(stats().deliveredClientCount, 20);
    EXPECT_EQ(ui->fades, 1);
    EXPECT_EQ(ui->tokens, 0);
    EXPECT_GT(diner().getRenQi(), sheets().levelDic[9].reqHappy);
    // Only furniture and walls may be left at night; one person or effect not removed would make
    // the counts differ.
    EXPECT_EQ(VWWorldObj::defaultWorldObjContainer->children().size(),
              scene().staticItemDic().size() + scene().wallsList().size());

    run(2);
    EXPECT_TRUE(scene().isOpen());
    EXPECT_EQ(day().getToday(), 2);
    EXPECT_EQ(scene().staffOnFloor().size(), 9U);
    EXPECT_EQ(clients().size(), 1U);
}

TEST_F(BusinessDay, AtClosingTheServedPayAndNobodyElse) {
    enter(staffedBy({Defines::ETYPE_XiaoEr, Defines::ETYPE_ChuShi}));
    ASSERT_TRUE(reaches(&seatClient(), kCStatusEating));
    // The second guest has only just sat down and cannot have been served, so a second bill would
    // mean that closing charged everybody.
    seatClient();
    int bills = 0;
    GameFacade::nBaixingLeave.addListener(&*ui, [&] { ++bills; });
    runToClosing();
    EXPECT_EQ(bills, 1);
    EXPECT_GT(stats().shouru, 0);
}

TEST_F(BusinessDay, TurboAndPauseSetThePaceUntilTheClosing) {
    enter(staffedBy({}));
    EXPECT_EQ(minutesIn(5), 10);
    const std::size_t people = scene().baixingList().size();
    scene().setTurboMode(true);
    // Two more people appear at once, without waiting for the next frame.
    EXPECT_EQ(scene().baixingList().size(), people + 2);
    EXPECT_EQ(platform().audio().playlist, "turbo");
    // Ten minutes in one second instead of five: turbo is five times the normal pace.
    EXPECT_EQ(minutesIn(1), 10);

    scene().setTimePaused(true);
    const Ref<VWBaiXing> walker = scene().baixingList().back();
    const Vec2 frozenAt = walker->position();
    // Tries to bring somebody in during the pause. The last person in the list must stay the same
    // one and stand still.
    GameFacade::nTotalMeiliChanged.dispatch();
    EXPECT_EQ(minutesIn(5), 0);
    EXPECT_EQ(scene().baixingList().back(), walker);
    EXPECT_EQ(walker->position(), frozenAt);
    scene().setTimePaused(false);

    runToClosing();
    EXPECT_FALSE(diner().isTurbo());
    EXPECT_EQ(platform().audio().playlist, "yingye");
}

TEST_F(BusinessDay, NothingStartsWhileTheBusinessIsClosed) {
    enter(staffedBy({}));
    runToClosing();
    // From here on comes everything that could wake the scene up: turbo, a pause and its end, new
    // staff, and a visit to decoration mode.
    scene().setTurboMode(true);
    scene().setTimePaused(true);
    scene().setTimePaused(false);
    hire(Defines::ETYPE_YingBin);
    hire(Defines::ETYPE_ChuShi);
    GameFacade::nGotoGongjiangpu.dispatch();
    GameFacade::nLeaveGongjiangpu.dispatch();
    // Short enough to end before the next day opens.
    run(0.9);
    EXPECT_TRUE(scene().baixingList().empty());
    EXPECT_FALSE(scene().isOpen());

    run(5);
    EXPECT_EQ(day().getToday(), 2);
    // One fade and day 2 show that the calls above did not set off a second change of day.
    EXPECT_EQ(ui->fades, 1);
    EXPECT_FALSE(diner().isTurbo());
    // The cook, hired second, takes the stove only now that the new day has begun.
    EXPECT_EQ(stove().sitPeople(), scene().staffOnFloor().at(1));
}

TEST_F(BusinessDay, MissionVisitorsStillComeWhenEveryDayIsPlayedInFastMode) {
    enter(tutorialOver());
    int daysWithAVisitor = 0;
    for (int today = 1; today <= 4; ++today) {
        ASSERT_TRUE(runUntil([] { return scene().isOpen(); }, 5));
        // Closing switches turbo off, so it has to be set again each day.
        scene().setTurboMode(true);
        bool hasSeenAVisitor = false;
        ASSERT_TRUE(runUntil(
            [&] {
                // Looks again on each check, because a visitor may have come and gone before the
                // day ends. A fast day lasts about 780 / 10 = 78 seconds, within the limit of 100.
                hasSeenAVisitor = hasSeenAVisitor || !scene().npcList().empty();
                return day().getToday() > today;
            },
            100));
        daysWithAVisitor += hasSeenAVisitor ? 1 : 0;
    }
    // Such a day is shorter than the wait between two visitors, which each day's end must not restart.
    EXPECT_GE(daysWithAVisitor, 2);
}

TEST_F(BusinessDay, ANewDayDoesNotOpenBehindDecorationMode) {
    enter(tutorialOver());
    runToClosing();
    GameFacade::nGotoGongjiangpu.dispatch();
    // Long enough for the new day to have opened if decoration mode did not hold it back.
    run(5);
    EXPECT_FALSE(scene().isOpen());
    EXPECT_EQ(day().getMinutes(), 0);
    GameFacade::nLeaveGongjiangpu.dispatch();
    // Leaving opens the day at once, with no frame in between.
    EXPECT_EQ(day().getToday(), 2);
    EXPECT_EQ(minutesIn(1), 2);
}

TEST_F(BusinessDay, InterruptedCustomersComeBackAsFarAsThereAreSeats) {
    enter(staffedBy({}));
    // One guest stands at the door and one sits, the two cases that are brought back in different
    // ways.
    ASSERT_TRUE(reaches(clients().at(0), kCStatusWillEnter));
    seatClient();
    const auto count = [](auto isCounted) { return std::ranges::count_if(clients(), isCounted); };
    const auto decorate = [] {
        GameFacade::nGotoGongjiangpu.dispatch();
        scene().decoration().onGotoGongJiangPuFloor();
        scene().decoration().onGotoGongJiangPu();
        GameFacade::nLeaveGongjiangpu.dispatch();
    };
    decorate();
    EXPECT_EQ(count(&VWBaiXing::isInterruptSitting), 1);
    EXPECT_EQ(count(&VWBaiXing::isInterruptEntering), 1);
    // An interrupted guest gets 16 on top of the usual patience to make up for the disturbance.
    EXPECT_EQ(clients().back()->naixin, GameFacade::mRule->clientNaili(Defines::PLAYER_MEILI) + 16);
    // The one who stood at the door had not been counted yet; coming back, it is.
    EXPECT_EQ(stats().clientCount, 1);

    ASSERT_TRUE(reaches(clients().at(0), kCStatusWillEnter));
    ASSERT_TRUE(reaches(clients().at(2), kCStatusWaitOrder));
    decorate();
    // Two seated guests now come back first, and nothing is left for the one at the door.
    EXPECT_EQ(count(&VWBaiXing::isInterruptSitting), 2);
    EXPECT_EQ(count(&VWBaiXing::isInterruptEntering), 0);

    // From 21:00 on nobody is brought back, however many were inside.
    setMinute(Defines::MINUTES_21_00);
    decorate();
    EXPECT_TRUE(scene().baixingList().empty());
    EXPECT_EQ(day().dayPhrase(), DayPhrase::dusk);
}

TEST_F(BusinessDay, AGuestSentAwayFromTheDoorIsCountedWhenComingBack) {
    enter(staffedBy({}));
    ASSERT_TRUE(reaches(clients().at(0), kCStatusWillEnter));
    // A guest is counted on going in, not on arriving at the door.
    EXPECT_EQ(stats().clientCount, 0);
    GameFacade::nGotoGongjiangpu.dispatch();
    GameFacade::nLeaveGongjiangpu.dispatch();
    const Ref<VWBaiXing> returned = clients().back();
    ASSERT_EQ(returned->roleStatus(), kCStatusMoveToSeat);
    EXPECT_EQ(stats().clientCount, 1);

    // With nobody to take its order it runs away, and the day's books still add up.
    ASSERT_TRUE(reaches(returned, kCStatusLeaving, 120));
    EXPECT_EQ(stats().runAwayClientCount, 1);
    // If the return did not count the guest, running away would make it 1 lost out of 0.
    EXPECT_LE(stats().deliveredClientCount + stats().runAwayClientCount, stats().clientCount);
}

TEST_F(BusinessDay, SomeoneHiredForTomorrowIsOnlyAnnounced) {
    enter(staffedBy({}));
    const auto candidate = GameFacade::mRenCai->todayRencaiList().at(0);
    GameFacade::mRenCai->recruitEmployee(candidate);
    // Sets the scene up again on the same day; the new employee must not slip onto the floor that
    // way.
    reenter();
    EXPECT_TRUE(hasToast(localizedFormat("p0将在明日到职", candidate->name)));
    EXPECT_TRUE(scene().staffOnFloor().empty());
}

TEST_F(BusinessDay, ANewJobBeginsTomorrowEvenWhenTheFloorIsSetUpAgainToday) {
    enter(staffedBy({Defines::ETYPE_XiaoEr}));
    const auto employee = diner().employeeList().at(0);
    diner().changeEmployeeType(employee, Defines::ETYPE_ChuShi);
    EXPECT_TRUE(hasToast(localized("职业变更将会在明日生效")));

    // Coming back puts the staff on the floor afresh, which must go by today's job and not by the
    // one already chosen for tomorrow.
    GameFacade::nGotoGongjiangpu.dispatch();
    GameFacade::nLeaveGongjiangpu.dispatch();
    ASSERT_EQ(scene().staffOnFloor().size(), 1U);
    EXPECT_NE(dynamic_cast<VWXiaoEr*>(scene().staffOnFloor()[0]), nullptr);

    runToClosing();
    ASSERT_TRUE(runUntil([] { return scene().isOpen(); }, 3));
    ASSERT_EQ(scene().staffOnFloor().size(), 1U);
    EXPECT_NE(dynamic_cast<VWChuShi*>(scene().staffOnFloor()[0]), nullptr);
}

TEST_F(BusinessDay, ALongAbsenceIsReportedUnlessThePlayerWasDecorating) {
    enter(tutorialOver());
    seatClient();
    // One second under the limit for a report.
    returnAfter(Defines::REALTIME_ENABLE_FAST_PASS_TODAY - 1);
    GameFacade::nGotoGongjiangpu.dispatch();
    // The absence is long enough this time, but decoration mode suppresses both the report and the
    // reminders.
    returnAfter(kHour);
    EXPECT_TRUE(ui->reports.empty());
    EXPECT_TRUE(platform().reminders().pending.empty());

    GameFacade::nLeaveGongjiangpu.dispatch();
    returnAfter(kHour);
    ASSERT_EQ(ui->reports.size(), 1U);
    EXPECT_GT(ui->reports[0].numIncomingCoins, 0);
    EXPECT_TRUE(scene().isOpen());
    EXPECT_EQ(clients().size(), 1U) << "nobody comes back";

    reenter(kHour);
    EXPECT_EQ(ui->reports.size(), 1U);
    EXPECT_EQ(minutesIn(1), 2);
}

TEST_F(BusinessDay, AReportTakesThePlaceOfAPendingDayChange) {
    enter(tutorialOver());
    runToClosing();
    // The closing has left a change of day waiting. The report must cancel it, or the day would
    // move on once more during the five seconds below.
    returnAfter(kHour);
    const int today = day().getToday();
    EXPECT_EQ(minutesIn(5), 10);
    EXPECT_EQ(day().getToday(), today);
}

TEST(Returning, APaymentBehindTheLoadingArtDoesNotCostTheReport) {
    GameDriver game(tutorialOver());
    engine().pause();
    game.platform().passTime(kHour);
    engine().resume();
    game.step();
    // Saves the time before the absence has been dealt with, as a payment would. If that made the
    // hour look already accounted for, the game would still be on day 1.
    GameFacade::mDay->saveDayTime();
    game.run(1);
    EXPECT_GT(GameFacade::mDay->getToday(), 1);
}

} // namespace
} // namespace lk
