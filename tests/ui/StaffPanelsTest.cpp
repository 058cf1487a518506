/*
 * Plays the staff list, the panel of one employee with its windows for wage, job, training and
 * equipment, and the recruitment market. The tests write skills, loyalty, waits or cash straight
 * into the models, reach the panels by taps and compare whole columns of the list with what the
 * models hold. Several tests change the staff or the day while windows are open, since the windows
 * beneath must close or rebuild by themselves. The last test runs a game of its own, started from
 * a save that is partway through the tutorial.
 */
#include "ListRows.h"
#include "StillRestaurant.h"
#include "foundation/time/RealTimeUtils.h"
#include "model/CdModel.h"
#include "model/DayModel.h"
#include "model/GameRuleModel.h"
#include "model/RenCaiModel.h"
#include "model/SaveRows.h"
#include "model/tutorial/NewbeGuideModel.h"
#include "ui/widgets/UIIconBubbleHelper.h"

namespace lk {
namespace {

using Names = std::vector<std::string>;
using Dots = std::vector<bool>;

DinerModel& diner() {
    return *GameFacade::mDiner;
}

// Gives the first employee with this job. Somebody must have it, since the result of the search is
// dereferenced unchecked. The shared pointer keeps the record alive after its owner has left the
// staff.
std::shared_ptr<EmployeeVO> employee(int job) {
    return *std::ranges::find(diner().employeeList(), job, &EmployeeVO::type);
}

Names namesOf(const EmployeeList& people) {
    Names names;
    for (const auto& vo : people)
        names.push_back(vo->name);
    return names;
}

// Starts the next day without playing through the night. Windows that are open stay so until the
// game itself closes them, which is what the tests look at.
void startNextDay() {
    GameFacade::mDay->setToday(GameFacade::mDay->getToday() + 1);
    diner().startDayCelue();
    diner().startDay();
}

Dots rowDots(const GameDriver& game, std::string_view button) {
    return readRows<gui::Widget>(game, "list", button, UIIconBubbleHelper::hasBubble);
}

bool hasDot(const GameDriver& game, std::string_view button) {
    return UIIconBubbleHelper::hasBubble(*game.find(button));
}

// Finds the row by name, because the list is sorted and its order changes with the skills. The
// name has to be on show: if it is missing, as with somebody on another tab, the index is one past
// the last row.
void manage(GameDriver& game, const EmployeeVO& vo) {
    game.tap("ygBtn");
    const Names names = rowTexts(game, "list", "nameTf");
    game.tapInRow(static_cast<int>(std::ranges::find(names, vo.name) - names.begin()), "manageBtn");
}

class StaffPanels : public StillRestaurant {
protected:
    void hire(int job, int count) {
        for (const TXCsvRencai& row : sheets().rencaiList) {
            // The count goes down only for a row of this job that is not hired yet, since the
            // conditions before it are tested first. With a count of 2, the third such row
            // compares 0 with 0 and is passed over. If the sheet has too few, fewer are hired and
            // nothing reports it.
            if (row.type == job && !GameFacade::mRenCai->hasHired(row) && count-- > 0)
                diner().addEmployee(EmployeeVO::create(row));
        }
    }

    /// Taps the gem button of the wait on show, and expects to pay what a wait of that length costs.
    void skipWithGems(int seconds) {
        // Has to cover the cost of the wait, which is taken from it below.
        setGems(100);
        game.tap("gemBtn").tap("yesBtn");
        EXPECT_EQ(gems(), 100 - GameFacade::mRule->cdTimeToGem(seconds));
        EXPECT_FALSE(game.sees("gemBtn"));
    }

    // These four are looked up before each test begins, so the restaurant must start with at least
    // one employee for each job.
    const std::shared_ptr<EmployeeVO> waiter = employee(Defines::ETYPE_XiaoEr);
    const std::shared_ptr<EmployeeVO> cashier = employee(Defines::ETYPE_ZhangGui);
    const std::shared_ptr<EmployeeVO> chef = employee(Defines::ETYPE_ChuShi);
    const std::shared_ptr<EmployeeVO> greeter = employee(Defines::ETYPE_YingBin);
};

TEST_F(StaffPanels, TheDisloyalComeFirstAndOnlyTheWeakestLoyalOneIsSuggestedForTraining) {
    // The greeter has by far the best skill but the least loyalty, so only the loyalty can put
    // them first. The others follow by the skill of their own job, 100, 110 and 120, and not by
    // loyalty, where the cashier's 90 is above the waiter's 75.
    greeter->xiangxinli = 59;
    greeter->meili = 300;
    cashier->xiangxinli = 90;
    cashier->jisuan = 100;
    waiter->xiangxinli = 75;
    waiter->minjie = 110;
    chef->chuyi = 120;

    game.tap("ygBtn");
    EXPECT_EQ(rowTexts(game, "list", "nameTf"), namesOf({greeter, cashier, waiter, chef}));
    EXPECT_EQ(rowDots(game, "manageBtn"), (Dots{true, false, false, false}));

    // No training is suggested until a wait has been set and has run out. One second followed by a
    // run of two brings that about, and the cashier, the weakest of the loyal, gets the second
    // dot.
    GameFacade::mCd->setCd(1, CdModel::CD_TRAIN_EMPLOYEE);
    game.tap("closeButton").run(2);
    game.tap("ygBtn");
    EXPECT_EQ(rowDots(game, "manageBtn"), (Dots{true, true, false, false}));

    game.tapInRow(0, "manageBtn");
    EXPECT_TRUE(hasDot(game, "tiaoXinBtn"));
    EXPECT_FALSE(hasDot(game, "trainBtn"));
    // The waiter has no dot in the list, where one suggestion is enough, but their own panel still
    // marks the training button.
    game.tap("closeButton").tapInRow(2, "manageBtn");
    EXPECT_FALSE(hasDot(game, "tiaoXinBtn"));
    EXPECT_TRUE(hasDot(game, "trainBtn"));
}

TEST_F(StaffPanels, ElevenEmployeesGetTabsAndDismissingOneTakesThemAway) {
    // Seven join the four who are there already. With eleven the list is split into tabs, and with
    // ten it is whole again.
    hire(Defines::ETYPE_XiaoEr, 4);
    hire(Defines::ETYPE_ChuShi, 2);
    hire(Defines::ETYPE_ZhangGui, 1);

    game.tap("ygBtn");
    // The caption takes waiters, chefs, cashiers and greeters in this order: 5 + 3 + 2 + 1 = 11.
    EXPECT_EQ(game.textOf("sumTf"), localizedFormat("服务员p0厨师p1收银员p2迎宾p3", 5, 3, 2, 1));
    EXPECT_EQ(rowTexts(game, "list", "jobTf"), Names(5, localized("服务员")));
    game.tap("tabBtn2");
    EXPECT_EQ(rowTexts(game, "list", "jobTf"), Names(3, localized("厨师")));

    // The row was a waiter's a moment ago.
    const std::string dismissed = rowTexts(game, "list", "nameTf").front();
    game.tapInRow(0, "manageBtn").tap("fireBtn").tap("yesBtn").waitForWindows();
    EXPECT_FALSE(game.sees("fireBtn"));
    EXPECT_FALSE(game.sees("tabBtn0"));
    const Names left = rowTexts(game, "list", "nameTf");
    EXPECT_EQ(left.size(), 10);
    EXPECT_EQ(std::ranges::count(left, dismissed), 0);
}

TEST_F(StaffPanels, TheRadarMeasuresSkillsAgainstTheBestOnTheStaffAndLabelsEachCorner) {
    chef->chuyi = 200;
    waiter->minjie = 100;
    waiter->chuyi = 50;
    waiter->meili = 20;
    waiter->jisuan = 150;
    waiter->xiangxinli = 120;
    diner().validateTodayEmployeeAttr();

    manage(game, *waiter);
    game.waitForWindows();
    const auto& radar = dynamic_cast<const gui::Graph&>(*game.find("attr"));
    // The four skills are divided by 200, the highest on the staff, which is the chef's: 100 gives
    // 0.5, 50 gives 0.25, 20 gives 0.1 and 150 gives 0.75. Loyalty is not measured that way, as
    // 120 would give 0.6, but reaches the rim. Nobody else may have a skill above 200.
    EXPECT_EQ(radar.distances(), (std::vector{0.5F, 0.25F, 0.1F, 0.75F, 1.0F}));

    const Names labels{"Agility:100", "Cooking:50", "Charm:20", "Maths:150", "Loyalty:120"};
    for (int corner = 0; corner < 5; ++corner) {
        // The labels are numbered one ahead of the corners: corner 0 has attrTf1, and corner 4
        // wraps round to attrTf0.
        const std::string name = "attrTf" + std::to_string((corner + 1) % 5);
        EXPECT_EQ(game.textOf(name), labels[corner]);
        const Vec2 toLabel = game.find(name)->globalBounds().center() - radar.globalBounds().center();
        // The angle runs clockwise from the top, with y pointing down the screen, and the corners
        // lie 72 degrees apart. A label at -70 degrees belongs to corner 4 at 288: the difference
        // of -358 becomes 2 in the remainder. The tolerance of 25 is under half a step, so a label
        // cannot pass for its neighbour's.
        const float degrees = std::atan2(toLabel.x, -toLabel.y) * 180 / kPi;
        EXPECT_NEAR(std::remainder(degrees - 72.0F * static_cast<float>(corner), 360.0F), 0, 25) << name;
    }
}

TEST_F(StaffPanels, ANewWageAndANewJobShowInThePanelsBeneath) {
    // Worked out before the wage changes; each of the two taps on addBtn adds one.
    const std::string raised = std::to_string(waiter->xinzi + 2);
    manage(game, *waiter);
    game.tap("tiaoXinBtn").tap("addBtn").tap("addBtn").tap("okBtn");
    game.tap("okBtn").waitForWindows(); // the waiter's thanks
    EXPECT_EQ(game.textOf("salaryTf"), raised);

    game.tap("jobBtn");
    // The button of the job they have now is disabled.
    EXPECT_FALSE(game.find("jobBtn1")->isEnabled());
    game.tap("jobBtn3").waitForWindows();
    EXPECT_EQ(waiter->type, Defines::ETYPE_ChuShi);
    EXPECT_EQ(game.textOf("jobTf"), localized("厨师"));

    EXPECT_EQ(std::ranges::count(rowTexts(game, "list", "jobTf"), localized("厨师")), 2);
    // Exactly one row may show this wage, so nobody else may happen to earn the same.
    EXPECT_EQ(std::ranges::count(rowTexts(game, "list", "salaryTf"), raised), 1);
}

TEST_F(StaffPanels, TrainingIsPaidForOnceClosesBothPanelsAndAWinReopensThem) {
    int price = 0;
    int gain = 0;
    DinerModel::calcTrainEmployeePrice(*chef, price, gain);
    EmployeeList pupils;
    // Declared after the list of pupils, so it is destroyed before what the callback writes to.
    const Object listener;
    GameFacade::nLaunchMinigameForTraining.addListener(
        &listener, [&](const std::shared_ptr<EmployeeVO>& vo) { pupils.push_back(vo); });

    manage(game, *chef);
    // One coin short: the training must neither start nor take any cash.
    diner().setCash(price - 1);
    game.tap("trainBtn").tap("yesBtn");
    EXPECT_TRUE(pupils.empty());
    EXPECT_EQ(diner().getCash(), price - 1);

    diner().setCash(price + 5);
    game.tap("trainBtn").waitForWindows();
    const Vec2 yes = game.find("yesBtn")->globalBounds().center();
    game.tapAt(yes);
    // The window may be gone by now, so the tap goes to the point and not to the button. A second
    // launch would put the chef in the list twice.
    game.tapAt(yes);
    EXPECT_EQ(pupils, EmployeeList{chef});
    EXPECT_EQ(diner().getCash(), 5);
    EXPECT_FALSE(game.sees("trainBtn"));
    EXPECT_FALSE(game.sees("sumTf"));

    // Read before the win, which adds the gain worked out at the top.
    const int skillBefore = chef->chuyi;
    setGems(coef("minigamePassGem").param1);
    game.run(4); // through the night fade
    game.tap("yesBtn").tap("gemWinBtn").tap("yesBtn");
    ASSERT_TRUE(game.runUntil([this] { return game.sees("okBtn"); }));
    game.run(2);
    game.tap("okBtn").waitForWindows();
    EXPECT_EQ(game.textOf("attrTf2"), "Cooking:" + std::to_string(skillBefore + gain));
    // The gem button shows that the wait after a training has begun, and the sum that the list is
    // open again beneath the panel.
    EXPECT_TRUE(game.sees("gemBtn"));
    EXPECT_TRUE(game.sees("sumTf"));
}

TEST_F(StaffPanels, TheCoachsRestCanBeSkipped) {
    GameFacade::mCd->setCd(200, CdModel::CD_TRAIN_EMPLOYEE);
    manage(game, *chef);
    EXPECT_FALSE(game.sees("trainBtn"));
    // 200 seconds are 03:20, and only the minutes are compared, so up to 20 seconds may pass while
    // the panels open.
    EXPECT_TRUE(game.textOf("timerTf").starts_with("03:"));

    skipWithGems(200);
    EXPECT_FALSE(GameFacade::mCd->isInCd(CdModel::CD_TRAIN_EMPLOYEE));
    game.tap("trainBtn");
    EXPECT_TRUE(game.sees("yesBtn"));
}

TEST_F(StaffPanels, TheWindowsOfSomeoneWhoLeavesOvernightCloseAndTheListRebuilds) {
    const std::pair<std::shared_ptr<EmployeeVO>, const char*> cases[]{
        {waiter, "tiaoXinBtn"}, {cashier, "jobBtn"}, {chef, "trainBtn"}};
    for (const auto& [leaver, button] : cases) {
        SCOPED_TRACE(button);
        // Low enough that the employee leaves when the next day starts. Each round opens another
        // window over their panel, and the staff shrinks by one.
        leaver->setXiangxinli(10);
        manage(game, *leaver);
        game.tap(button).waitForWindows();

        startNextDay();
        // Looked at before any frame has run, so the window must close within the start of the
        // day; the list gets a second to rebuild.
        EXPECT_FALSE(game.sees("yesBtn"));
        game.run(1);
        EXPECT_EQ(std::ranges::count(rowTexts(game, "list", "nameTf"), leaver->name), 0);
        game.tap("closeButton").waitForWindows();
        // One tap on the close button was enough, so the list was the only window left.
        EXPECT_FALSE(game.sees("frame"));
    }
}

TEST_F(StaffPanels, TheMarketHiresUntilNobodyIsLeftAndRefreshingStartsAWait) {
    diner().setCash(10'000);
    game.tap("mapBtn").tap("recruitBtn");
    // A copy, since hiring takes each candidate out of the market's list.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const EmployeeList offered = GameFacade::mRenCai->todayRencaiList();
    ASSERT_EQ(rowTexts(game, "list", "nameTf"), namesOf(offered));
    EXPECT_EQ(rowDots(game, "roleBtn"), Dots(offered.size(), false));

    for (const auto& candidate : offered) {
        EXPECT_FALSE(game.sees("emptyTf"));
        // It is row 0 each time, because the row of a hired candidate goes and the next one moves
        // up.
        game.tapInRow(0, "roleBtn").tap("yesBtn");
        EXPECT_EQ(diner().employeeList().back(), candidate);
    }
    EXPECT_TRUE(game.sees("emptyTf"));

    const int wait = coef("rcscCd").param1;
    game.tap("refreshBtn");
    EXPECT_EQ(rowTexts(game, "list", "nameTf").size(), 4);
    EXPECT_FALSE(game.sees("emptyTf"));
    EXPECT_FALSE(game.sees("refreshBtn"));
    // The clock may tick between the tap and this check, hence the second of tolerance.
    EXPECT_NEAR(GameFacade::mCd->getCdEndTime(CdModel::CD_REFRESH_RECRUIT) - RealTimeUtils::getNowRealWorld(), wait, 1);

    skipWithGems(wait);
    game.tap("refreshBtn");
}

TEST_F(StaffPanels, ANewDayWithdrawsYesterdaysCandidates) {
    game.tap("mapBtn").tap("recruitBtn").tapInRow(0, "roleBtn").waitForWindows();
    const Names yesterday = rowTexts(game, "list", "nameTf");

    // The question about hiring a candidate of yesterday is still open here and must go with them.
    startNextDay();
    EXPECT_FALSE(game.sees("yesBtn"));
    EXPECT_EQ(rowTexts(game, "list", "nameTf"), namesOf(GameFacade::mRenCai->todayRencaiList()));
    EXPECT_NE(rowTexts(game, "list", "nameTf"), yesterday);
}

/// Answers the guide until the step waits for the player.
void hearOutTheGuide(GameDriver& game, int step) {
    // Ten lines at most, so a guide that never gets to the step cannot hang the test. The
    // assertion inside leaves only this helper, and the caller goes on after a failure.
    for (int lines = 0; lines < 10 && !GameFacade::mNewbeGuide->isWaitingAction(step); ++lines) {
        ASSERT_TRUE(game.runUntil([&] { return game.sees("btnC"); }, 20));
        game.tap("btnC");
    }
}

TEST(StaffPanelsInTheTutorial, RedDotsLeadToTheCandidatesAndThenToTheWaitersEquipment) {
    GameDriver game([] {
        const std::int64_t longAgo = RealTimeUtils::getNowRealWorld() - 100;
        // Two steps are entered in the save with a time 100 seconds back, before the game starts,
        // so that the guide goes on to recruiting.
        for (const int step : {Defines::GUIDE_FirstMorning, Defines::GUIDE_FirstClient})
            saveDb().insert(NewbeGuideVO{step, longAgo});
    });
    hearOutTheGuide(game, Defines::GUIDE_Recruit);
    game.tap("recruitBtn"); // the guide has opened the town menu
    EXPECT_EQ(rowDots(game, "roleBtn"), Dots(4, true));
    EXPECT_FALSE(game.find("refreshBtn")->isEnabled());
    for (int i = 0; i < 4; ++i)
        game.tapInRow(0, "roleBtn").tap("yesBtn");
    game.tap("closeButton");

    hearOutTheGuide(game, Defines::GUIDE_WaiterSpeed);
    const auto waiter = employee(Defines::ETYPE_XiaoEr);
    manage(game, *waiter);
    // After the hiring only one row of the staff has a dot, and the waiter's panel leads on to the
    // equipment while training stays locked.
    EXPECT_EQ(std::ranges::count(rowDots(game, "manageBtn"), true), 1);
    EXPECT_TRUE(hasDot(game, "equipBtn"));
    EXPECT_FALSE(game.find("trainBtn")->isEnabled());

    game.tap("equipBtn").tapInRow(0, "useBtn").waitForWindows();
    // The id is read after the tap on useBtn, so it is that of the piece just put on.
    EXPECT_NE(game.textOf("equipDesc").find(sheets().equipmentDic[waiter->equipCsvId].desc), std::string::npos);
    EXPECT_FALSE(game.sees("equipBtn"));
    EXPECT_EQ(std::ranges::count(rowDots(game, "manageBtn"), true), 0);
}

} // namespace
} // namespace lk
