/*
 * Checks the restaurant's model: cash and daily books, the level upgrade, the cook queue, the use
 * of stock, the saved clock and the development of dishes. The tests use the ModelTest fixture
 * directly, start the game themselves and edit sheet rows where they need known numbers. Toasts
 * pile up until takeToasts empties them, so several tests call it first to drop earlier ones.
 */
#include "ModelTest.h"

#include <climits>

namespace lk {
namespace {

using Diner = ModelTest;

// A customer whose departure the test controls, either through the flag or by destroying it.
struct Guest : Object, CookCustomer {
    std::string customerName() const override { return "Li"; }
    bool isLeaving() const override { return isOnTheWayOut; }

    bool isOnTheWayOut = false;
};

TEST_F(Diner, PaymentsAreCheckedBookedAndNeverWrap) {
    game.start();
    diner().setCash(100);
    takeToasts();
    EXPECT_TRUE(diner().preCheckoutPayment(100));
    EXPECT_FALSE(diner().preCheckoutPayment(101));
    EXPECT_EQ(takeToasts(), Texts{localized("金币不足")});

    diner().checkoutPayment(130);
    diner().addCashWithStats(10);
    // checkoutPayment does not refuse what the cash cannot cover: 100 - 130 + 10 = -20. Profit is
    // income less spending, 10 - 130 = -120.
    EXPECT_EQ(stats(), (StatsVO{.id = 1, .shouru = 10, .zhichu = 130, .chunlirun = -120, .zijin = -20}));

    // -20 less INT_MAX lies below INT_MIN, and 130 plus INT_MAX lies above INT_MAX; both must stop
    // at the limit instead of wrapping.
    diner().checkoutPayment(INT_MAX);
    EXPECT_EQ(diner().getCash(), INT_MIN);
    EXPECT_EQ(stats().zhichu, INT_MAX);
    diner().setCash(5);
    diner().addCashWithStats(INT_MAX);
    EXPECT_EQ(diner().getCash(), INT_MAX);
    items().addItem(1, 0, INT_MAX);
    EXPECT_EQ(items().getItemNum(1), INT_MAX);
}

TEST_F(Diner, AnUpgradeNeedsPopularityAndALevelAbove) {
    game.start();
    const TXCsvLevel& level = sheets().levelDic[1];
    diner().setRenQi(level.reqHappy - 1);
    EXPECT_FALSE(diner().checkCanUpgrade());
    diner().addRenQi(1);
    EXPECT_TRUE(diner().checkCanUpgrade());

    // A cooldown that was not begun does not count as ended, so the end can be told from having no
    // upgrade at all. Finishing returns to this state.
    EXPECT_FALSE(cd().isCdEnd(CdModel::CD_LEVEL_UPGRADE));
    diner().reqBeginUpgrade();
    passSeconds(level.upgradeDuration - 1);
    EXPECT_TRUE(cd().isInCd(CdModel::CD_LEVEL_UPGRADE));
    passSeconds(1);
    EXPECT_TRUE(cd().isCdEnd(CdModel::CD_LEVEL_UPGRADE) && diner().hasUpgradeRecord());
    diner().reqFinishUpgrade();
    EXPECT_FALSE(cd().isCdEnd(CdModel::CD_LEVEL_UPGRADE) || diner().hasUpgradeRecord());

    diner().setLevel(sheets().levelList.back().level);
    diner().setRenQi(INT_MAX);
    EXPECT_FALSE(diner().checkCanUpgrade());
    EXPECT_EQ(boxes, (Texts{localized("快乐度不足无法升级"), localized("已经是最高等级无法再升级")}));
}

TEST_F(Diner, EachFetchDropsAtMostOneOrderOfAGuestWhoHasGone) {
    game.start();
    auto gone = std::make_unique<Guest>();
    Guest leaving;
    Guest waiting;
    const CustomerRef goneRef = gone.get();
    // Four orders wait. The first fetch drops that of the destroyed guest and the second that of
    // the leaving one, both coming back empty; the third returns the first order of the waiting
    // guest. The end of the day discards the last.
    for (Guest* guest : {gone.get(), &leaving, &waiting, &waiting})
        diner().addToCookQueue({dishes().getRandomCaiYao(), guest});
    gone.reset();
    leaving.isOnTheWayOut = true;

    EXPECT_FALSE(diner().fetchACookItem());
    EXPECT_FALSE(diner().fetchACookItem());
    EXPECT_EQ(diner().fetchACookItem().value().cookFor.get<Guest>(), &waiting);
    // The reference keeps the name even after its guest has been destroyed.
    EXPECT_EQ(goneRef.name(), "Li");
    diner().endDay();
    EXPECT_FALSE(diner().fetchACookItem());
}

TEST_F(Diner, CookingPrefersQualityStockWhenItSuffices) {
    game.start();
    const TXCsvCaiyao& dish = sheets().caiyaoDic[101];
    edit(dish).spend = 2;
    items().setItem(dish.shicai, 0, 3);
    items().setItem(dish.shicai, 1, 3);
    takeToasts();

    CookItemVO order{dishes().getCaiYao(dish.id)};
    // Each dish takes 2. The first uses quality stock, 3 to 1; the second finds too little of it
    // and takes plain stock, 3 to 1. The third fails although one of each is left, because the two
    // kinds are not mixed in a dish.
    EXPECT_TRUE(diner().startCookItem(order) && order.isHighQuality);
    diner().setTurbo(true);
    EXPECT_TRUE(diner().startCookItem(order) && !order.isHighQuality);
    EXPECT_FALSE(diner().startCookItem(order));

    EXPECT_EQ(items().getItemNum(dish.shicai, 0), 1);
    EXPECT_EQ(items().getItemNum(dish.shicai, 1), 1);
    EXPECT_EQ(stats().useShiCai[dish.shicai - 1], 4);
    EXPECT_EQ(game.platform().audio().sounds, (Texts{"cooking", "cooking-t"}));
    EXPECT_EQ(toasts, Texts{localizedFormat("p0所需食材p1不足", dish.name, sheets().itemDic[dish.shicai].name)});
}

TEST_F(Diner, TheClockIsSavedOnlyWhenAskedAndOnlyAWeekOfBooksIsKept) {
    game.start();
    for (int i = 0; i < 65; ++i)
        day().tickMinute();
    passSeconds(40);
    EXPECT_EQ(day().getClockTime(), "10:05");
    EXPECT_EQ(day().passedMsSinceLastSave(), 40);
    game.restart();
    EXPECT_EQ(day().getClockTime(), "09:00");

    while (day().getToday() < 20)
        game.nextDay();
    game.restart();
    // On day 20 the oldest row kept is 13, today and the seven days before it. The recent week is
    // shorter by one, 14 to 20, and includes today.
    EXPECT_EQ(saveDb().first<StatsVO>()->id, 13);
    const std::vector<StatsVO> week = GameFacade::mStats->getRecent7DaysStats();
    ASSERT_EQ(week.size(), 7U);
    EXPECT_EQ(week.front().id, 14);
    EXPECT_EQ(week.back()["zijin"], diner().getCash());
    EXPECT_EQ(day().getWeekday(), localized("星期6"));
}

TEST_F(Diner, ADevelopmentRunsInRealTimeAndChangesTheMenu) {
    game.start();
    const TXCsvCaiyao dish = sheets().caiyaoDic[102]; // a copy, which outlives the restart
    const int cash = diner().getCash();
    dishes().finishDeveloping();
    dishes().develop(*dishes().getCaiYao(dish.id));
    dishes().develop(*dishes().getCaiYao(202));
    // Only the first dish is paid for: while it is being developed, the request for the second is
    // turned down.
    EXPECT_EQ(diner().getCash(), cash - dish.developPrice);

    passSeconds(dish.developDuration / 2);
    game.restart();
    EXPECT_NEAR(dishes().getDevelopingCaiYao()->developProgress, 0.5, 0.05);
    EXPECT_EQ(dishes().getShiCaiCaiYaoGroupList().front().waitDevCsvId, dish.id);
    EXPECT_EQ(dishes().todayCaiDan().front()->csvId, 101);

    takeToasts();
    const std::size_t menuSize = dishes().todayCaiDan().size();
    dishes().finishDeveloping();
    game.run(1.1);
    EXPECT_EQ(toasts, Texts{localizedFormat("菜肴研发完成", dish.name)});
    EXPECT_EQ(dishes().todayCaiDan().front()->csvId, dish.id);
    // The new dish takes the place of 101 from the same group, so the menu does not grow.
    EXPECT_EQ(dishes().todayCaiDan().size(), menuSize);
    EXPECT_EQ(dishes().getShiCaiCaiYaoGroupList().front().waitDevCsvId, 103);

    edit(sheets().caiyaoDic[101]).level = dish.level + 1;
    dishes().refreshTodayCaiYaos();
    EXPECT_EQ(dishes().todayCaiDan().front()->csvId, 101) << "the level decides, not the sheet's order";
}

} // namespace
} // namespace lk
