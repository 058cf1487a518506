/*
 * Checks the staff rules of the model: formulas, hiring, the candidate market, the change of day,
 * wages, equipment and the figures derived for today. A test starts a game, either bare or from
 * the tutorialOver() save, acts through accessors such as diner() and market(), and compares the
 * resulting state, toasts or chats. The formula tests write their own coefficients, so their
 * expected numbers can be worked out by hand from the lines above them. Reading with takeToasts()
 * or said() also empties what was read, so the order of actions and reads matters.
 */
#include "ModelTest.h"

namespace lk {
namespace {

class Staff : public ModelTest {
protected:
    // Hands out a shared pointer, so a test can still look at someone who has already left the
    // list; at() throws on a wrong index.
    static std::shared_ptr<EmployeeVO> employee(int index) { return diner().employeeList().at(index); }

    /// The last thing said is one of the three variants of this key.
    testing::AssertionResult said(const char* key) {
        // Takes the whole list away, so the next call sees only what was said after this one.
        // Earlier lines in the same batch are dropped unread, and an empty list yields a word that
        // should match no variant.
        const std::string words = chats.empty() ? "nothing" : std::exchange(chats, {}).back().words;
        for (const int variant : {1, 2, 3}) {
            if (words == variantLocalized(key, variant))
                return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << words;
    }
};

TEST_F(Staff, FormulasFloorAndKeepToTheirLimits) {
    game.start();
    GameRuleModel& rule = *GameFacade::mRule;
    // This 30 is the base that the patience formulas add to: clientNaili(4) is 30 + floor(-1/4 x 4
    // + 1) = 30, which the fourth coefficient cuts to 25.
    rule.setNaixinByDifficult(30);
    setCoef("jieSuanTick", -1, 10, 8);
    setCoef("spawnClientRate", 30);
    setCoef("clientEnterNaixin", -1, 4, 1, 25);
    setCoef("moveStepDurationByMinJie", -1, 400, 3, 4);
    setCoef("cdTimeToGem", 60);
    setCoef("rewardedAd", 10);

    // -1/10 x 45 + 8 = 3.5 is floored to 3; at 110 the same line gives -3, and the lower limit of
    // 1 takes over.
    EXPECT_EQ(rule.getJisuanTick(45), 3);
    EXPECT_EQ(rule.getJisuanTick(110), 1);
    EXPECT_EQ(rule.clientNaili(4), 25);
    EXPECT_EQ(rule.clientNaili(41), 20) << "-9.25 is floored to -10";
    EXPECT_EQ(rule.spawnClientRate(0), 13.441F);
    EXPECT_EQ(rule.spawnClientRate(20), 1.5F);
    EXPECT_EQ(rule.spawnClientRate(100), 0.5F);
    // 61/60 is rounded up to 2. The huge time stops at 10, where its plain quotient would not even
    // fit a 32-bit int.
    EXPECT_EQ(rule.cdTimeToGem(61), 2);
    EXPECT_EQ(rule.cdTimeToGem(1'000'000'000'000), 10);
    // Each pair of neighbours straddles a threshold: the mood changes at exactly 75 and at exactly
    // 90.
    for (const auto& [skill, mood] : {std::pair{74, 1}, {75, 2}, {89, 2}, {90, 3}})
        EXPECT_EQ(rule.clientServedHappyLevel(skill), mood) << skill;
    diner().setTurbo(true);
    // -1/400 x 100 + 3/4 = 0.5 seconds, and turbo makes it five times shorter.
    EXPECT_FLOAT_EQ(rule.xiaoerMoveStepDuration(100), 0.1F);
}

TEST_F(Staff, EachFormulaTakesItsOwnCoefficientsInTheirPlaces) {
    game.start();
    GameRuleModel& rule = *GameFacade::mRule;
    rule.setNaixinByDifficult(30);
    // Unlike coefficients in each row, so that one swapped, or read from another row, shows.
    setCoef("xiaoerOrderingTick", 3, 4, 5);
    setCoef("xiaoerDeliverTick", -1, 5, 1);
    setCoef("clientOrderingNaixinPlus", 7, 2, -3);
    setCoef("clientReceiveFoodNaixinPlus", 1, 3, 2);
    // Only the first number may be used: 40 x 7 = 280, whereas 11 or 13 would give 440 or 520. The
    // four cases below move the 40 from one attribute to the next, so an attribute left out of the
    // maximum would show.
    setCoef("gongzi", 7, 11, 13);
    struct Case {
        const char* formula;
        int result;
        int expected;
    };
    // The formulas run while this table is being filled, so the coefficients must all be set
    // before it.
    const Case cases[]{
        {"floor(3/4 x 10 + 5)", rule.xiaoerOrderingTick(10), 12},
        {"floor(-1/5 x 12 + 1), down from -1.4", rule.xiaoerDeliverTick(12), -2},
        {"30 + floor(7/2 x 5 - 3)", rule.clientOrderingNaixinPlus(5), 44},
        {"30 + floor(1/3 x 10 + 2)", rule.clientReceiveFoodNaixinPlus(10), 35},
        {"agility, the highest, x 7", rule.calcQiWangXinZi(40, 1, 2, 3), 280},
        {"cooking, the highest, x 7", rule.calcQiWangXinZi(1, 40, 2, 3), 280},
        {"charm, the highest, x 7", rule.calcQiWangXinZi(1, 2, 40, 3), 280},
        {"arithmetic, the highest, x 7", rule.calcQiWangXinZi(1, 2, 3, 40), 280},
    };
    for (const auto& [formula, result, expected] : cases)
        EXPECT_EQ(result, expected) << formula;
}

TEST_F(Staff, HiringAtOnceNeedsMoreThanTheWageAndHappensOnlyOnce) {
    game.start();
    ASSERT_EQ(market().todayRencaiList().size(), sheets().coefDic["guide"].param5.size());
    // Kept across the day change on purpose: an offer from an earlier day is still tried below,
    // next to one from today's list.
    const auto yesterdays = market().todayRencaiList().front();
    game.nextDay();
    const auto todays = market().todayRencaiList().front();

    // Cash equal to the wage is the boundary case, and it is refused.
    diner().setCash(yesterdays->xinzi);
    market().recruitInstantEmployee(yesterdays);
    EXPECT_EQ(toasts.back(), localized("金币不足"));
    EXPECT_TRUE(diner().employeeList().empty());

    // Of the three calls that follow, only the first may take effect: one employee, one wage gone
    // from the cash and one wage in the books.
    diner().setCash(1000);
    market().recruitInstantEmployee(yesterdays);
    market().recruitInstantEmployee(todays);
    market().recruitEmployee(todays);
    EXPECT_EQ(diner().employeeList().size(), 1U);
    EXPECT_EQ(diner().xiaoerCountToday(), 1);
    EXPECT_EQ(diner().getCash(), 1000 - yesterdays->xinzi);
    EXPECT_EQ(stats().gongzi, yesterdays->xinzi);
    EXPECT_TRUE(diner().isEmployeeWarning()) << "three jobs are vacant";
}

TEST_F(Staff, TheMarketOffersFourStrangersAfterThoseWhomMissionsUnlocked) {
    game.start(tutorialOver());
    // Needs a sheet with at least one candidate behind a mission, since the result is used without
    // a check for the end.
    const auto special =
        std::ranges::find_if(sheets().rencaiList, [](const auto& row) { return row.reqMissionId > 0; });
    // Makes a single finished mission enough to unlock this candidate.
    edit(*special).reqMissionTimes = 1;
    // One draw would show just four candidates, so a hired person slipping in could easily be
    // missed.
    for (int draw = 0; draw < 20; ++draw) {
        market().calcTodayRencaiList();
        ASSERT_EQ(market().todayRencaiList().size(), 4U);
        for (const auto& candidate : market().todayRencaiList())
            EXPECT_FALSE(market().hasHired(sheets().rencaiDic[candidate->csvId]));
    }
    missions().finishMission(special->reqMissionId);
    market().calcTodayRencaiList();
    // The unlocked candidate comes on top of the usual four, and ahead of them.
    EXPECT_EQ(market().todayRencaiList().size(), 5U);
    EXPECT_EQ(market().todayRencaiList().front()->csvId, special->id);

    // The output follows its own order, minjie, chuyi, meili, jisuan, and not that of the fields
    // given here. 30 and 40 get another colour than 10 and 20.
    EXPECT_EQ(RenCaiModel::calcAttrDesc({.minjie = 10, .jisuan = 40, .chuyi = 20, .meili = 30}),
              localized("minjie") + ":[color=#F6DC52]10[/color] " + localized("chuyi") + ":[color=#F6DC52]20[/color] " +
                  localized("meili") + ":[color=#00ff00]30[/color] " + localized("jisuan") +
                  ":[color=#00ff00]40[/color]");
}

TEST_F(Staff, TheDayStartSendsLeaversAwayAndPaysTheRestOnce) {
    game.start(tutorialOver());
    const auto [fired, quitter, underpaid, mover] = std::tuple(employee(0), employee(1), employee(2), employee(3));
    const auto newcomer = market().todayRencaiList().front();
    market().recruitEmployee(newcomer);
    diner().fireEmployee(fired);
    fired->setXiangxinli(0);
    // 59 and 60 lie on either side of the limit for staying: the first is gone in the morning, the
    // second is still there but gives notice.
    quitter->setXiangxinli(59);
    underpaid->setXiangxinli(60);
    underpaid->xinzi = 1;
    diner().changeEmployeeType(mover, Defines::ETYPE_ZhangGui);
    EXPECT_EQ(mover->typeToday, Defines::ETYPE_YingBin);
    // With no cash the wages push the balance below zero, which must end the game exactly once.
    diner().setCash(0);
    int gameOvers = 0;
    GameFacade::nGameOver.addListener(this, [&] { ++gameOvers; });
    // Throws away the toasts of the preparations, so that the comparison below holds only those of
    // the day change.
    takeToasts();

    game.nextDay();
    // Someone hired yesterday is paid on the first morning, while the two who left get nothing.
    const int wages = 1 + mover->xinzi + newcomer->xinzi;
    EXPECT_EQ(diner().employeeList(), (EmployeeList{underpaid, mover, newcomer}));
    EXPECT_EQ(takeToasts(),
              (Texts{localizedFormat("p0今日到职了", newcomer->name), localizedFormat("p0今日离职了", quitter->name),
                     localizedFormat("发了工资", wages)}));
    EXPECT_TRUE(underpaid->isQuiting);
    EXPECT_EQ(mover->typeToday, Defines::ETYPE_ZhangGui);
    EXPECT_EQ(gameOvers, 1);

    // Starting the same day again repeats the toast, but the cash and the books must still hold
    // the wages only once.
    game.restart();
    EXPECT_EQ(takeToasts(), Texts{localizedFormat("发了工资", wages)});
    EXPECT_EQ(
        stats(),
        (StatsVO{.id = 2, .zhichu = wages, .gongzi = wages, .chunlirun = -wages, .zijin = -wages, .employeeCount = 3}));
    EXPECT_EQ(diner().getCash(), -wages);
}

TEST_F(Staff, AWageChangeReplacesTodaysDriftAndGetsAnAnswer) {
    game.start(tutorialOver());
    const auto vo = employee(0);
    const int expected = vo->xinzi;
    diner().changeEmployeeXinzi(vo, expected - 1);
    // Today's change is measured from the trust before any wage change, here 70. One below gives
    // 69, and one above then gives 71 and not 70; a raise of two still counts as one.
    EXPECT_EQ(vo->xiangxinli, 69);
    EXPECT_TRUE(chats.empty());
    diner().changeEmployeeXinzi(vo, expected + 1);
    diner().changeEmployeeXinzi(vo, expected + 2);
    EXPECT_EQ(vo->xiangxinli, 71);
    EXPECT_TRUE(said("谢谢加薪"));

    // The +1 of the raise is still part of this 61. Swapping it for -1 gives 59, under the limit
    // of 60; returning to the expected wage takes the -1 away, and 60 is enough to stay.
    vo->setXiangxinli(61);
    diner().changeEmployeeXinzi(vo, expected - 1);
    EXPECT_TRUE(said("提出辞职"));
    diner().changeEmployeeXinzi(vo, expected - 2);
    EXPECT_TRUE(said("还是辞职"));
    diner().changeEmployeeXinzi(vo, expected);
    EXPECT_TRUE(said("可以继续干了"));
    vo->setXiangxinli(250);
    EXPECT_EQ(vo->xiangxinli, 200);
}

TEST_F(Staff, EquipmentSwapsCleanlyAndCountsForNeitherWageNorTraining) {
    game.start(tutorialOver());
    const auto vo = employee(0);
    // A copy, not a pointer: it keeps the attributes as they were before equipment and training.
    const EmployeeVO bare = *vo;
    edit(sheets().equipmentDic[2002]).minjie = 100;
    // Asks for the item's entry even when the player owns none, which lets the first call below
    // try a count of zero.
    const auto wear = [&](int id) { equipment().useEquipment(*items().getOrCreateItem(id, 0), vo); };

    wear(2002);
    EXPECT_EQ(vo->equipCsvId, 0) << "none is owned";
    items().addItem(2001, 0, 1);
    items().addItem(2002, 0, 2);
    // The second call gives 2001 back and takes one 2002; putting on the same thing again changes
    // nothing, so one of each is left.
    for (const int id : {2001, 2002, 2002})
        wear(id);
    EXPECT_EQ(std::pair(items().getItemNum(2001), items().getItemNum(2002)), std::pair(1, 1));
    EXPECT_EQ(diner().avgMinJieToday(), bare.minjie + 100);

    game.nextDay();
    // If the 100 extra agility counted towards the expected wage, the unchanged wage would now be
    // too low and this would not be zero.
    EXPECT_EQ(vo->xiangxinliPlusByTiaoXin, 0);
    diner().trainEmployee(vo);
    // The training effect is looked up by the agility without equipment; with the bonus another
    // row could apply.
    EXPECT_EQ(vo->meili, bare.meili + GameFacade::mConfig->getRcscTrainEffect(bare.minjie).param2);
    EXPECT_TRUE(cd().isInCd(CdModel::CD_TRAIN_EMPLOYEE));

    diner().fireEmployee(vo);
    game.nextDay();
    wear(2001);
    EXPECT_EQ(items().getItemNum(2001), 1) << "given to someone who has left";
}

TEST_F(Staff, TodaysFiguresRoundHalvesToEvenAndGreetersFlankTheDoor) {
    game.start();
    const auto addWorker = [](int job, int minjie) {
        diner().addEmployee(std::make_shared<EmployeeVO>(EmployeeVO{.type = job, .typeToday = job, .minjie = minjie}));
        // Today's averages and maximum are computed here and not on reading, so a change to an
        // employee shows only after this call.
        diner().validateTodayEmployeeInfo();
    };
    addWorker(Defines::ETYPE_XiaoEr, 10);
    addWorker(Defines::ETYPE_XiaoEr, 11);
    // 10.5 becomes 10 here, and 11.5 becomes 12 further down. Together they rule out both plain
    // rounding down and plain rounding up.
    EXPECT_EQ(diner().avgMinJieToday(), 10);
    employee(0)->minjie = 12;
    // Greeters stay out of the average but count for the maximum, hence 12 and 99.
    for (int i = 0; i < 3; ++i)
        addWorker(Defines::ETYPE_YingBin, 99);
    EXPECT_EQ(diner().avgMinJieToday(), 12);
    EXPECT_EQ(diner().maxAttrToday(), 99);
    // Three greeters take three places, alternating sides and moving outwards; the fourth request
    // starts again at the first place.
    for (const int side : {-1, 1, -2, -1})
        EXPECT_EQ(diner().nextYingBinReadyPos(), map().getOutDoorPos() + Vec2i(1, side));

    diner().sellStaticItem(diner().cookerList().front());
    diner().validateTodayEmployeeInfo();
    EXPECT_EQ(diner().nextXiaoErReadyPos(), Vec2i(15, 13)) << "with no stove: the first tile after the plant";
}

} // namespace
} // namespace lk
