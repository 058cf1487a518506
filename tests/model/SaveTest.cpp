/*
 * Checks that the save file holds what the player has done and that a bad file is refused. The
 * main tool is describeState(): its text is taken before and after a restart or a kill, and the
 * two must agree. Writes reach the file when a frame ends, so a test that wants something kept
 * across a kill calls game.step() first, and one that wants it lost does not. Other tests change
 * rows by SQL and look at how the next start takes them.
 */
#include "ModelTest.h"

#include "engine/core/Errors.h"
#include "engine/services/Files.h"
#include "model/DinerStarterDataHelper.h"
#include "model/PredictModel.h"

#include <filesystem>

namespace lk {
namespace {

class Save : public ModelTest {
protected:
    std::string savePath() { return game.platform().dataFolder() + "/diner.bytes"; }
};

TEST_F(Save, ANewGameHasItsStarterRowsAndNothingElse) {
    game.openSave();
    diner().init();
    // The second call must add nothing; the row counts below would show duplicates.
    diner().init();

    ASSERT_EQ(saveDb().all<DinerVO>().size(), 1U);
    EXPECT_EQ(saveDb().first<DinerVO>()->name, "店铺");
    EXPECT_EQ(saveDb().first<DinerVO>()->cash, sheets().coefDic["starterItems"].param2);
    EXPECT_EQ(saveDb().all<DayVO>().size(), 1U);
    using enum TXDirection;
    // What a starter row is expected to hold. The kind is compared with type(), the rest with the
    // row's own fields.
    struct Piece {
        int kind;
        int csvId;
        Vec2i tile;
        TXDirection direction;
    };
    // A stove, a till, two tables each with a chair, and a decoration, in this order.
    const Piece pieces[]{
        {Defines::STATICITEM_TYPE_COOKER, 3001, {20, 18}, TR}, {Defines::STATICITEM_TYPE_CHECKOUT, 4001, {14, 19}, TL},
        {Defines::STATICITEM_TYPE_DESK, 1001, {17, 17}, TL},   {Defines::STATICITEM_TYPE_CHAIR, 2006, {16, 17}, BR},
        {Defines::STATICITEM_TYPE_DESK, 1001, {17, 19}, TL},   {Defines::STATICITEM_TYPE_CHAIR, 2006, {16, 19}, BR},
        {Defines::STATICITEM_TYPE_DECO, 5007, {14, 13}, BR},
    };
    const std::vector<StaticItemVO> rows = saveDb().all<StaticItemVO>();
    ASSERT_EQ(rows.size(), std::size(pieces));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StaticItemVO& row = rows[i];
        EXPECT_EQ(std::tuple(row.type(), row.csvId, Vec2i(row.x, row.y), row.direction, row.place),
                  std::tuple(pieces[i].kind, pieces[i].csvId, pieces[i].tile, pieces[i].direction,
                             StaticItemInPlace::InScene))
            << "piece " << i + 1;
    }
    EXPECT_EQ(saveDb().all<OwnItemVO>().size(), sheets().shicaiList.size());
    EXPECT_TRUE(saveDb().all<EmployeeVO>().empty() && saveDb().all<StatsVO>().empty());

    // Up to here the rows were read straight from the database. From here on the models answer, so
    // the load itself is tested too.
    Models::loadSave();
    EXPECT_EQ(items().getItemNum(sheets().coefDic["guide"].param2), 49);
    EXPECT_EQ(diner().pairCount(), 2);
    EXPECT_TRUE(pantry().isShiCaiWarning());
}

TEST_F(Save, ARestartAfterAnyActionLoadsTheSameState) {
    // Looks the employee up when the action runs. A pointer taken beforehand would belong to the
    // models from before a restart.
    const auto employee = [](int index) { return diner().employeeList().at(index); };
    // The actions run in this order in one game, each on the state that the one before it left.
    // Some need an earlier one: equipping needs the piece just bought, and buying needs the cash
    // that was earned. Moving or removing an entry can therefore break later ones.
    const std::pair<const char*, std::function<void()>> actions[]{
        {"rename", [] { diner().setName("Ma's \"Kitchen\"; 店"); }},
        {"earn", [] { diner().addCashWithStats(100'000); }},
        {"hire now", [] { market().recruitInstantEmployee(market().todayRencaiList().front()); }},
        {"hire for tomorrow", [] { market().recruitEmployee(market().todayRencaiList().front()); }},
        {"raise", [&] { diner().changeEmployeeXinzi(employee(0), 300); }},
        {"change job", [&] { diner().changeEmployeeType(employee(4), employee(4)->type % 4 + 1); }},
        {"train", [&] { diner().trainEmployee(employee(1)); }},
        {"next day", [&] { game.nextDay(); }},
        {"fire", [&] { diner().fireEmployee(employee(5)); }},
        {"restock", [] { equipment().refillLimitedEquip(); }},
        {"buy equipment", [] { equipment().buyEquip(equipment().calcSaleEquipments().front()); }},
        {"equip", [&] { equipment().useEquipment(*equipment().listOwnEquipments().at(0), employee(2)); }},
        {"draw an offer", [] { pantry().getOrCreateQualityShiCai(); }},
        {"buy the offer", [] { pantry().getOrCreateQualityShiCai(), pantry().buyQualityShiCai(); }},
        {"develop", [] { dishes().develop(*dishes().getCaiYao(102)); }},
        {"skip the development", [&] { dishes().finishDeveloping(), game.run(1.1); }},
        {"win a mission",
         [] { missions().playerClickOnMission(sheets().missionList[0]), missions().onMinigameEnd(true); }},
        {"buy a table",
         [] {
             buyFurniture(1002, {19, 15});
         }},
        {"turn it",
         [] {
             // Setting the direction changes the piece in memory; modifyStaticItem() then has to
             // pass the change on to the save.
             diner().deskList().back()->direction = TXDirection::BL,
             diner().modifyStaticItem(*diner().deskList().back());
         }},
        {"sell the plant", [] { diner().sellStaticItem(diner().decoList().at(0)); }},
        {"buy a wall",
         [] { diner().confirmBuyWall(map().wall1PosList()[2], TXDirection::undefined, {.csvId = 6002}); }},
        {"lay a floor",
         [] {
             diner().confirmBuyFloor({14, 13}, {.csvId = 7002, .finalPrice = 5}, true);
         }},
        {"call the builders", [] { diner().reqBeginUpgrade(); }},
        {"upgrade twice", [&] { diner().reqFinishUpgrade(), game.upgrade(), game.upgrade(); }},
        {"stay away", [] { PredictModel().timeFly(100'000); }},
    };

    game.start(tutorialOver());
    for (const auto& [name, act] : actions) {
        SCOPED_TRACE(name);
        const std::string before = describeState();
        act();
        const std::string after = describeState();
        // An action without effect would make the comparison after the restart worthless.
        EXPECT_TRUE(after != before) << "it changed nothing";
        game.restart();
        // Stops the test at the first difference, since the later actions would start from a wrong
        // state.
        ASSERT_EQ(describeState(), after);
    }
}

TEST_F(Save, AKillInTheMiddleOfAFrameLosesAllOfItsWritesOrNone) {
    game.start();
    // No step() came between start and kill, so the rows of the new game were never committed and
    // the reopened save has no diner.
    game.kill();
    game.openSave();
    EXPECT_FALSE(saveDb().first<DinerVO>()) << "half a new game";
    game.kill();

    game.start(furnishedRestaurant(2));
    diner().confirmBuyWall(map().wall1PosList()[0], TXDirection::undefined, {.csvId = 6002});
    const std::string before = describeState();
    // Ends the frame and so keeps the wall. The new day and the upgrade come after it, and the
    // kill must drop both of them completely.
    game.step();
    game.nextDay();
    game.upgrade();
    game.kill();
    game.start();
    EXPECT_EQ(describeState(), before);
}

TEST_F(Save, MissingAndSurplusStatisticsDoNotStopTheDay) {
    game.start(tutorialOver());
    const int cash = diner().getCash();
    // Takes away today's row and adds one for day 2, which has not come yet.
    saveDb().execute("DELETE FROM StatsVO");
    saveDb().insert(StatsVO{.id = 2, .shouru = 999});
    game.restart();
    EXPECT_EQ(diner().getCash(), cash);
    // Today's row is made anew with the current cash and zeros elsewhere.
    EXPECT_EQ(stats(), (StatsVO{.id = 1, .zijin = cash}));

    game.nextDay();
    game.restart();
    EXPECT_EQ(stats().id, 2);
    // The day starts at 0, so the 999 of the surplus row has not been taken over.
    EXPECT_EQ(stats().shouru, 0);
}

TEST_F(Save, OneThatCannotBePlayedIsRefusedByNameAndLeftAsItIs) {
    // Each statement comes with a word that the error must contain, so a refusal for some other
    // reason does not count. The timestamp is one above the smallest 64-bit number: subtracting it
    // from the present time would overflow.
    const std::pair<const char*, const char*> damages[]{
        {"DELETE FROM DayVO", "DayVO"},
        {"DELETE FROM DinerVO", "DinerVO"},
        {"DROP TABLE StatsVO", "StatsVO"},
        {"UPDATE DinerVO SET level = 99", "level"},
        {"UPDATE DayVO SET day = -3", "day"},
        {"UPDATE DayVO SET realTimestamp = -9223372036854775807", "realTimestamp"},
        {"UPDATE EmployeeVO SET csvId = 9999", "csvId"},
        {"UPDATE EmployeeVO SET equipCsvId = 5", "equipCsvId"},
        {"UPDATE EmployeeVO SET typeToday = 5", "typeToday"},
        {"UPDATE StaticItemVO SET csvId = 8001", "csvId"},
        {"UPDATE StaticItemVO SET place = 4", "place"},
        {"UPDATE OwnItemVO SET csvId = 77", "csvId"},
        {"INSERT INTO CaiYaoDevVO VALUES (7, 0)", "CaiYaoDevVO"},
        {"INSERT INTO LimitedSaleVO VALUES (1, 77, 1)", "LimitedSaleVO"},
        {"INSERT INTO MissionVO VALUES (1, 1, -1)", "numSuccTimes"},
    };
    for (const auto& [sql, culprit] : damages) {
        SCOPED_TRACE(sql);
        game.start(tutorialOver());
        saveDb().execute(sql);
        // Commits the damage; without this the kill would undo it and the save would load
        // normally.
        game.step();
        game.kill();
        // Taken before the start that fails, to show afterwards that refusing a save does not
        // write to it.
        const std::string bytes = readFile(savePath());
        try {
            game.start();
            ADD_FAILURE() << "it was played";
        } catch (const FatalError& error) {
            // The message has to name both the file and the part that is wrong. An exception of
            // another type is not caught here and fails the test.
            const std::string message = error.what();
            EXPECT_NE(message.find("diner.bytes"), std::string::npos) << message;
            EXPECT_NE(message.find(culprit), std::string::npos) << message;
        }
        game.kill();
        EXPECT_TRUE(readFile(savePath()) == bytes);
        // The next case needs a new save and would otherwise open this damaged one.
        std::filesystem::remove(savePath());
    }
}

TEST_F(Save, TheDevelopersSavesLoad) {
    // The helpers run while the game starts, ahead of the checks on the loaded models.
    game.start([] {
        DinerStarterDataHelper::makeDbGuideYanFa();
        DinerStarterDataHelper::makeDecorations();
        DinerStarterDataHelper::addManyEquipments();
    });
    EXPECT_EQ(day().getClockTime(), "13:58");
    EXPECT_EQ(diner().getLevel(), 25);
    EXPECT_TRUE(guide().isAllGuideFinished() && diner().isEveryJobStaffedToday());
    EXPECT_EQ(equipment().listOwnEquipments().size(), sheets().equipmentList.size());

    DinerStarterDataHelper::makeNoMoney();
    // The change was made while the game was running, so the cash is checked on models that have
    // been loaded again.
    game.restart();
    EXPECT_EQ(diner().getCash(), -1000);
}

} // namespace
} // namespace lk
