/*
 * Plays visits to the restaurant on the real models and checks how customers, staff and the
 * player's taps act on one another. Most tests call enterAtDusk with the jobs to fill, seat
 * customers by hand, and let time pass with run, runUntil or reaches until a status turns up.
 * Results are read from statuses, cash, the day's stats and what the RecordingUi has kept.
 * Customers and dishes can vanish while the game runs, so a test that outlives them holds a Ref,
 * which turns empty when its object goes.
 */
#include "SceneTest.h"

#include "model/GameRuleModel.h"
#include "model/MapModel.h"
#include "model/OwnItemsModel.h"
#include "model/SaveRows.h"
#include "scene/furniture/VWCaiYao.h"
#include "scene/people/Bubbles.h"
#include "scene/people/VWChuShi.h"
#include "scene/people/VWXiaoEr.h"
#include "scene/people/VWZhangGui.h"

namespace lk {
namespace {

using enum TXCustomerStatus;

constexpr int kWaiter = Defines::ETYPE_XiaoEr;
constexpr int kCashier = Defines::ETYPE_ZhangGui;
constexpr int kChef = Defines::ETYPE_ChuShi;

class Service : public SceneTest {
protected:
    explicit Service(HeadlessPlatform::Settings settings = {}) : SceneTest(std::move(settings)) {}

    /// Opens after last orders, so that nobody comes but those whom the test seats.
    void enterAtDusk(std::vector<int> jobs) {
        enter(staffedBy(std::move(jobs)));
        setMinute(Defines::MINUTES_21_00);
        scene().quitYingYe();
        scene().recoveryDay(true);
        // Pulls the clock back whenever it passes 21:00, so a test may run as long as it likes
        // within the same evening. The comparison is strict, so setting the clock to exactly 21:00
        // in here cannot set it off again.
        GameFacade::nGamedataClockChanged.addListener(&_owner, [] {
            if (day().getMinutes() > Defines::MINUTES_21_00)
                setMinute(Defines::MINUTES_21_00);
        });
        GameFacade::nPeopleEmojiShow.addListener(&_owner,
                                                 [this](const EmojiVO& vo) { emojis.push_back(vo.frameName); });
    }

    /// Takes the customer's order and starts on it at the stove.
    VWCaiYao& cookFor(VWBaiXing& client) {
        // The order must be taken before the stove is tapped: with no order to cook, the stove
        // only answers with a toast.
        tapOn(client);
        tapOn(stove());
        return *Ref(stove().playerHoldCai());
    }

    // Returns with the dish just thrown and still in flight. ASSERT_TRUE needs a void function, so
    // the dish is not handed back, and a failed wait leaves this helper but not the test that
    // called it.
    void cookAndThrowFor(VWBaiXing& client) {
        const VWCaiYao& dish = cookFor(client);
        ASSERT_TRUE(runUntil([&] { return dish.isCookFinished(); }));
        tapOn(stove());
    }

    // Sets the stock of every ingredient at one level, so a test need not know which dish the
    // customer will order.
    static void setAllStock(int level, int count) {
        for (const TXCsvShicai& row : sheets().shicaiList)
            GameFacade::mOwnItems->setItem(row.id, level, count);
    }

    // Frame names in the order they were shown, collected from the end of enterAtDusk on. back()
    // needs at least one emoji to have been shown.
    std::vector<std::string> emojis;

private:
    Object _owner;
};

TEST_F(Service, StaffSeeACustomerFromTheStreetToTheTill) {
    enter(tutorialOver());
    const Ref client = clients().at(0);
    // Read before the visit, so that the cash at the end differs by this one bill.
    const int cash = diner().getCash();
    // Each wait starts where the last one ended, so the statuses have to come in this order. One
    // that fails to come within the 60 seconds of reaches is reported by its number.
    for (const auto status : {kCStatusMoveToResturant, kCStatusWillEnter, kCStatusMoveToSeat, kCStatusWaitOrder,
                              kCStatusOrdering, kCStatusWaitFood, kCStatusReceiveFood, kCStatusEating})
        ASSERT_TRUE(reaches(client, status)) << static_cast<int>(status);

    run(0.5);
    const Ref<VWCaiYao> dish = scene().caiYaoList().at(0);
    // Copied now, because the dish is gone by the time the bill is paid.
    const int price = dish->csvCaiYao().price;
    const VWStaticItem& desk = scene().viewOf(*diner().deskList().at(0));
    EXPECT_EQ(client->getServPos(), desk.tilePos());
    EXPECT_EQ(dish->position(), desk.position());
    EXPECT_GT(dish->getSpriteRenders()[0]->sortingOrder, desk.getSpriteRenders()[0]->sortingOrder);

    ASSERT_TRUE(reaches(client, kCStatusCheckout));
    // The Ref has turned empty: the dish was removed once it was eaten.
    EXPECT_FALSE(dish);
    EXPECT_EQ(client->tilePos(), counter().getPosBehindMe(1));
    ASSERT_TRUE(reaches(client, kCStatusLeaving));
    EXPECT_EQ(diner().getCash(), cash + price);
    EXPECT_TRUE(hasLogged(localizedFormat("顾客0吃饱喝足结了帐收入1元", client->getPeopleName(), price)));
    // At least one, not exactly one: the street is open in this test, so the staff may have served
    // others meanwhile.
    EXPECT_GE(stats().deliveredClientCount, 1);
    EXPECT_TRUE(runUntil([&] { return !client; }, 30));
}

TEST_F(Service, ThePlayerCanDoEveryJobByTapping) {
    enter(staffedBy({}));
    const Ref client = clients().at(0);
    ASSERT_TRUE(reaches(client, kCStatusWillEnter));
    // Two seconds at the door with no greeter must change nothing; only the player's tap lets the
    // customer in.
    run(2);
    ASSERT_EQ(client->roleStatus(), kCStatusWillEnter) << "nobody walks in without a greeter";
    tapOn(*client);
    ASSERT_TRUE(reaches(client, kCStatusWaitOrder));
    tapOn(stove());
    EXPECT_EQ(ui->toasts.back(), localized("提示没有要做的菜"));

    const VWCaiYao& dish = cookFor(*client);
    const int price = dish.csvCaiYao().price;
    // A tap while the dish is still cooking must not throw it. The same tap after isCookFinished
    // does.
    tapOn(stove());
    EXPECT_EQ(ui->toasts.back(), localized("提示有菜正在做"));
    ASSERT_TRUE(runUntil([&] { return dish.isCookFinished(); }));
    tapOn(stove());
    // The flight takes PLAYER_WHOLE_DELIVER_SEC, and the 0.1 is slack for the last frame.
    EXPECT_TRUE(reaches(client, kCStatusReceiveFood, Defines::PLAYER_WHOLE_DELIVER_SEC + 0.1));

    ASSERT_TRUE(reaches(client, kCStatusCheckout));
    const int cash = diner().getCash();
    tapOn(counter());
    ASSERT_TRUE(reaches(client, kCStatusLeaving));
    EXPECT_EQ(diner().getCash(), cash + price);
    EXPECT_EQ(ui->tokens, 1);
    EXPECT_EQ(stats().clientCount, 1);
    // A visit served by the player alone counts as a client but not as a delivered one.
    EXPECT_EQ(stats().deliveredClientCount, 0);
}

class ServiceInEachLanguage : public Service, public testing::WithParamInterface<const char*> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam can already choose
    // the language here.
    ServiceInEachLanguage() : Service({.language = GetParam()}) {}
};

TEST_P(ServiceInEachLanguage, ThePlayersOwnCookingIsLoggedAsASentence) {
    enterAtDusk({});
    VWBaiXing& client = seatClient();
    const VWCaiYao& dish = cookFor(client);
    // Refers to the newest log entry, so nothing may be logged between here and the last check.
    const std::string& line = ui->log.back();
    // localized gives back the key itself where a language has no text for it, which would let the
    // next check pass on a raw key.
    ASSERT_NE(localized("playerName"), "playerName") << "the player has no name in this language";
    EXPECT_TRUE(line.starts_with(localized("playerName"))) << line;
    EXPECT_NE(line.find(dish.csvCaiYao().name), std::string::npos) << line;
    // Two spaces in a row would show that a piece of the sentence was filled in with nothing.
    EXPECT_EQ(line.find("  "), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Languages, ServiceInEachLanguage, testing::Values("zh", "en", "ja"));

TEST_F(Service, PatienceRunsOutTickByTickAndFreesTheSeat) {
    enterAtDusk({});
    // Asked for while the seat is still free, since it is no longer on offer once the customer has
    // it.
    const VWStaticItem* seat = scene().getAvailableSeat();
    const VWBaiXing& client = seatClient(25);
    // With a patience of 25, 5 ticks bring getManYiDu to 4. After 5 + 19 = 24 ticks the customer
    // still sits there, and the 25th sends it away.
    run(5 * Defines::TICK_TIME);
    EXPECT_EQ(client.getManYiDu(), 4);
    run(19 * Defines::TICK_TIME);
    EXPECT_FALSE(client.isLeaving());
    run(Defines::TICK_TIME);
    EXPECT_TRUE(client.isLeaving());
    EXPECT_EQ(emojis.back(), Defines::RES_EMOJI_ANGRY);
    EXPECT_EQ(stats().runAwayClientCount, 1);
    EXPECT_FALSE(seat->isLocked());
}

TEST_F(Service, WithoutASeatACustomerLeaves) {
    enter(staffedBy({Defines::ETYPE_YingBin}));
    const Ref client = clients().at(0);
    // Each customer takes a seat and has the patience of 1000 to keep it, so the loop ends with
    // the room full while the first client is still on its way.
    while (scene().getAvailableSeat())
        seatClient();
    ASSERT_TRUE(reaches(client, kCStatusLeaving));
    EXPECT_TRUE(hasToast(localizedFormat("顾客0没有座位只好离开", client->getPeopleName())));
    EXPECT_EQ(stats().clientCount, 0);
}

TEST_F(Service, WithoutAWayToTheCounterACustomerLeavesUnpaid) {
    enterAtDusk({kWaiter, kChef});
    const Ref client = &seatClient();
    const int cash = diner().getCash();
    ASSERT_TRUE(reaches(client, kCStatusEating));
    // Blocks three of the four tiles around the place at the till. It is done only once the
    // customer is eating, so that the order and the delivery are not disturbed.
    for (const Vec2i step : {Vec2i{1, 0}, {0, -1}, {-1, 0}})
        GameFacade::mMap->addObstruct(counter().getPosBehindMe(1) + step);
    ASSERT_TRUE(reaches(client, kCStatusLeaving));
    EXPECT_TRUE(hasToast(localizedFormat("顾客0无法结账直接离开", client->getPeopleName())));
    EXPECT_EQ(diner().getCash(), cash);
}

TEST_F(Service, AnOrderWithoutIngredientsIsDropped) {
    enterAtDusk({kChef});
    setAllStock(Defines::SHICAI_DEFAULT_LEVEL, 0);
    tapOn(seatClient());
    run(1);
    EXPECT_EQ(emojis.back(), Defines::RES_EMOJI_NO_SHICAI);
    // With stock back on the shelf, a chef who had merely put the order off would now cook it. The
    // empty dish list shows that it was dropped.
    setAllStock(Defines::SHICAI_DEFAULT_LEVEL, 10);
    run(1);
    EXPECT_TRUE(scene().caiYaoList().empty());
}

TEST_F(Service, AQualityDishEarnsATokenOrInTurboThePointItself) {
    enterAtDusk({kWaiter, kChef});
    setAllStock(Defines::SHICAI_QUALITY_LEVEL, 10);
    ASSERT_TRUE(reaches(&seatClient(), kCStatusEating));
    EXPECT_EQ(ui->tokens, 1);
    EXPECT_EQ(diner().getRenQi(), 0);

    // Both counts run on from the first dish: the token count stays at 1 and the popularity goes
    // from 0 to 1.
    scene().setTurboMode(true);
    ASSERT_TRUE(reaches(&seatClient(), kCStatusEating));
    EXPECT_EQ(ui->tokens, 1);
    EXPECT_EQ(diner().getRenQi(), 1);
}

TEST_F(Service, ADishWhoseCustomerHasGoneIsThrownAway) {
    enterAtDusk({});
    VWBaiXing& inFlight = seatClient();
    cookAndThrowFor(inFlight);
    // The dish is in the air at this moment, so its customer is missing only when it lands.
    scene().removeBaixing(inFlight);
    run(Defines::PLAYER_WHOLE_DELIVER_SEC + 0.1);
    EXPECT_EQ(ui->toasts.back(), localized("顾客已不辞而别"));
    EXPECT_TRUE(scene().caiYaoList().empty());

    // Staff are hired only for the second half, since a waiter or chef would have taken the
    // player's dish in the first.
    hire(kWaiter);
    hire(kChef);
    VWBaiXing& onTheWay = seatClient();
    const VWXiaoEr& waiter = staff<VWXiaoEr>();
    ASSERT_TRUE(runUntil([&] { return waiter.roleStatus() == TXXiaoErStatus::XSTATUS_DELIVERING; }, 30));
    scene().removeBaixing(onTheWay);
    ASSERT_TRUE(runUntil([&] { return waiter.roleStatus() == TXXiaoErStatus::kXStatusReady; }));
    EXPECT_TRUE(hasLogged(localizedFormat("p0端菜发现顾客消失", waiter.getPeopleName())));
    EXPECT_TRUE(scene().caiYaoList().empty());
}

TEST_F(Service, AWaiterWhoseDishHasGoneIsReadyForTheNextJob) {
    enterAtDusk({kWaiter});
    const VWXiaoEr& waiter = staff<VWXiaoEr>();
    const auto isReady = [&] { return waiter.roleStatus() == TXXiaoErStatus::kXStatusReady; };
    VWBaiXing& client = seatClient();
    // Waits for the waiter to be free again as well, so that the dish and not the order is its
    // next job.
    ASSERT_TRUE(runUntil([&] { return client.roleStatus() == kCStatusWaitFood && isReady(); }, 30));
    tapOn(stove());
    ASSERT_NE(stove().playerHoldCai(), nullptr);
    VWCaiYao& dish = *stove().playerHoldCai();
    // From here the waiter is bound for the dish, so removing it leaves the waiter with a job that
    // has no object.
    ASSERT_TRUE(runUntil([&] { return stove().xiaoerNoticed; }, 30));
    scene().removeCaiYao(dish);
    EXPECT_TRUE(runUntil(isReady, 30));

    // It takes the next order, from where it stands.
    VWBaiXing& next = seatClient();
    EXPECT_TRUE(runUntil([&] { return next.roleStatus() == kCStatusWaitFood; }, 30));
}

TEST_F(Service, AWaiterWhoHasServedAChefStillFetchesThePlayersDish) {
    enter([] {
        // Changes the save before the game is entered, leaving the two employees whom the test
        // needs: a waiter and a chef.
        furnishedRestaurant(8)();
        saveDb().execute("DELETE FROM EmployeeVO WHERE csvId NOT IN (1, 3)");
    });
    // Takes the waiter through one delivery from the chef's stove before the player cooks at
    // another.
    ASSERT_TRUE(reaches(&seatClient(), kCStatusEating));

    VWStaticItem& playerStove = *Ref(scene().getAvailableChufang());
    VWBaiXing& client = seatClient();
    // The chef stands still from here on, so the second order is left for the player to cook.
    staff<VWChuShi>().setTimePaused(true);
    tapOn(client);
    tapOn(playerStove);
    ASSERT_TRUE(runUntil([&] { return playerStove.xiaoerNoticed; }));
    // Once the waiter has noticed the dish, this tap must not throw it: it stays on the stove
    // until the waiter takes it.
    tapOn(playerStove);
    EXPECT_NE(playerStove.playerHoldCai(), nullptr) << "the dish is the waiter's now";
    EXPECT_TRUE(reaches(&client, kCStatusEating));
    EXPECT_EQ(playerStove.playerHoldCai(), nullptr);
}

TEST_F(Service, TheNearestWaiterWithAWayThereGetsTheJob) {
    enterAtDusk({kWaiter});
    hire(kWaiter);
    hire(kWaiter);
    const std::vector<VWEmployee*> waiters = scene().staffOnFloor();
    waiters.at(0)->setTilePos({21, 13});
    waiters.at(1)->setTilePos({20, 15});
    waiters.at(2)->setTilePos({18, 15});
    // These four tiles surround {18, 15} and shut the third waiter in. The second stands outside
    // the ring at {20, 15} and the first farther off at {21, 13}, so the second has to be chosen.
    for (const Vec2i wall : {Vec2i{17, 15}, {19, 15}, {18, 14}, {18, 16}})
        GameFacade::mMap->addObstruct(wall);
    run(1);

    VWBaiXing& client = seatClient();
    ASSERT_TRUE(runUntil([&] { return client.xiaoerNoticed; }));
    EXPECT_FALSE(waiters[0]->isMovingOneStep());
    EXPECT_TRUE(waiters[1]->isMovingOneStep());
    tapOn(client);
    EXPECT_EQ(client.roleStatus(), kCStatusWaitOrder) << "the order is the waiter's to take";
}

TEST_F(Service, ANewChefFinishesThePlayersDishAndASecondHasNoStove) {
    enterAtDusk({});
    VWBaiXing& client = seatClient();
    const VWCaiYao& dish = cookFor(client);
    hire(kChef);
    hire(kChef);
    // No time is run between the hiring and this check: the takeover itself completes the dish.
    EXPECT_TRUE(dish.isCookFinished());
    EXPECT_TRUE(hasLogged(localizedFormat("p0下单的菜p1做好了", client.getPeopleName(), dish.csvCaiYao().name)));
    // The first restaurant has one stove for the two chefs, so the second is on the staff list but
    // not to be seen.
    EXPECT_FALSE(scene().staffOnFloor().at(1)->isVisible());

    run(1);
    tapOn(stove());
    EXPECT_TRUE(reaches(&client, kCStatusEating, 3));
}

class CheckoutLine : public Service, public testing::WithParamInterface<bool> {
protected:
    /// Whether those in line stand, still, on these tiles, the first at the till.
    bool standing(const std::vector<Vec2i>& places) {
        // Asks again each time until the picture fits, so guests may still be walking at first.
        // One in motion is left out, which makes the list too short to match.
        return runUntil([&] {
            std::vector<Vec2i> tiles;
            for (const auto& guest : guests)
                if (guest && guest->roleStatus() == kCStatusCheckout && !guest->isMovingOneStep())
                    tiles.push_back(guest->tilePos());
            // Sorts by steps from the first place, so it does not matter which guest came first.
            // The places given must run outward from the till in the same way.
            std::ranges::sort(
                tiles, {}, [&](Vec2i tile) { return std::abs(tile.x - places[0].x) + std::abs(tile.y - places[0].y); });
            return tiles == places;
        });
    }

    // Refs, because a guest who has paid may be gone while the others are still being checked.
    std::vector<Ref<VWBaiXing>> guests;
};

TEST_P(CheckoutLine, GuestsWaitingAtOneTillStandInLineAndMoveUp) {
    const bool isCashierHired = GetParam();
    enterAtDusk({kWaiter, kChef});
    guests = {&seatClient(), &seatClient()};
    const Vec2i till = counter().getPosBehindMe(1);
    // Two minutes, since both guests share one waiter and one chef.
    for (const auto& guest : guests)
        ASSERT_TRUE(reaches(guest, kCStatusCheckout, 120));
    EXPECT_TRUE(standing({till, counter().getPosBehindMe(2)}));
    for (const auto& guest : guests)
        EXPECT_EQ(guest->act(), TXPeopleAct::pay);

    // The player settles the first bill, or a cashier takes the line over and settles it.
    if (isCashierHired) {
        hire(kCashier);
        // A single frame is enough to show a guest setting off, should the new cashier send the
        // line to other places.
        step();
        for (const auto& guest : guests)
            EXPECT_FALSE(guest->isMovingOneStep()) << "the line stays where it stood";
    } else {
        tapOn(counter());
    }
    // Exactly one may have left, whether still walking out or already gone; at two the line would
    // be empty and there would be no moving up to see.
    ASSERT_TRUE(runUntil([&] {
        return std::ranges::count_if(guests, [](const auto& guest) { return !guest || guest->isLeaving(); }) == 1;
    }));
    EXPECT_TRUE(standing({till}));
}

INSTANTIATE_TEST_SUITE_P(ThePlayerOrACashier, CheckoutLine, testing::Bool());

TEST_F(Service, ANewCashierTakesOverFromThePlayerInMidCheckout) {
    enterAtDusk({kWaiter, kChef});
    const Ref first = &seatClient();
    const Ref second = &seatClient();
    ASSERT_TRUE(reaches(first, kCStatusCheckout));
    ASSERT_TRUE(reaches(second, kCStatusCheckout));
    tapOn(counter());
    // The first tap began the first guest's bill, so the second is answered with a toast and does
    // not start the other.
    tapOn(counter());
    EXPECT_EQ(ui->toasts.back(), localized("提示有顾客正在结账"));

    hire(kCashier);
    ASSERT_TRUE(reaches(first, kCStatusLeaving));
    // Bills are settled one at a time: when the first guest leaves, the second has still to pay.
    EXPECT_EQ(second->roleStatus(), kCStatusCheckout);
    EXPECT_TRUE(reaches(second, kCStatusLeaving));
}

TEST_F(Service, ACashierCountsOutABillWhoseCustomerHasGoneBeforeTakingTheNext) {
    constexpr double kTick = 0.5;
    enterAtDusk({kCashier});
    VWZhangGui& cashier = staff<VWZhangGui>();
    const int ticks = GameFacade::mRule->getJisuanTick(cashier.vo().jisuan);
    // The bill needs at least two ticks, so that its customer can go while it is being counted.
    ASSERT_GE(ticks, 2);
    const Ref gone = &seatClient();
    const Ref next = &seatClient();
    // Both are called straight from their seats, without a meal, and are served in the order of
    // the calls.
    cashier.callZhangGuiServe(*gone);
    cashier.callZhangGuiServe(*next);
    ASSERT_TRUE(runUntil([&] { return cashier.act() == TXPeopleAct::cooking; }));
    scene().removeBaixing(*gone);

    // With 2 ticks to a bill this waits 3.5 ticks, or 1.75 seconds. Were the first bill dropped at
    // once, the next could be done after 3 ticks and would be caught here. Counted out in full,
    // the two end at about tick 5, or 2.5 seconds, within the further 1.5 seconds allowed below.
    EXPECT_FALSE(reaches(next, kCStatusLeaving, (ticks + 1.5) * kTick)) << "the first bill still takes its ticks";
    EXPECT_TRUE(reaches(next, kCStatusLeaving, (ticks + 1) * kTick)) << "the next is taken at the tick after";
}

} // namespace
} // namespace lk
