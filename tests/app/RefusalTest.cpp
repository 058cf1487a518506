/*
 * Checks how the game starts with assets or a save it cannot use: start has to throw a FatalError
 * that names the file, and a save may be neither made nor altered. Each case spoils a file while
 * the game is not running and then starts it. The last test covers the milder fault of an odd or
 * absent version, where the game does start and at most logs an error.
 */
#include "engine/core/Errors.h"
#include "engine/services/Files.h"
#include "support/app/GameDriver.h"
#include "support/foundation/ScratchAssets.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace lk {
namespace {

// Another type of exception is not caught here and fails the test by itself. After a refusal the
// driver is quit, so one driver can serve a whole loop of cases.
void expectRefusalNaming(GameDriver& game, const std::string& path) {
    try {
        game.start();
        ADD_FAILURE() << "the game started";
    } catch (const FatalError& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
    game.quit();
}

void runSql(const std::string& path, const char* sql) {
    sqlite3* database = nullptr;
    // SQLite creates a file that is not there, so a wrong path tends to show as a failed statement
    // and not as a failed open.
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

TEST(Refusal, AMissingOrDamagedAssetIsNamedAndNoSaveIsMade) {
    const ScratchAssets assets;
    GameDriver game(HeadlessPlatform::Settings{.assetFolder = assets.folder()});
    game.quit();
    // The save of the first, good run has to go, or the check for its absence below would say
    // nothing about the refused starts.
    std::remove(game.savePath().c_str());

    for (const char* file : {"Atlas/loading.atlas", "config/en.bin", "Atlas/walls.atlas", "Tiledmap/tiles/15003.asset",
                             "LevelMap/town02.json", "UI/fguiPacks/corepack_fui.bytes",
                             "UI/fguiPacks/killmolepack_atlas0.atlas", "database/diner.bytes"}) {
        SCOPED_TRACE(file);
        const std::string good = assets.read(file);
        // The second kind of damage keeps the file's length, so a loader that compared only sizes
        // would let it through.
        for (const std::string& bad : {good.substr(0, good.size() / 2), std::string(good.size(), '\xAB')}) {
            assets.write(file, bad);
            expectRefusalNaming(game, assets.pathOf(file));
        }
        assets.remove(file);
        expectRefusalNaming(game, assets.pathOf(file));
        EXPECT_FALSE(fileExists(game.savePath()));
        // Put back before the next round, whose refusal has to name its own file and not this one.
        assets.write(file, good);
    }
}

TEST(Refusal, ASaveThatCannotBePlayedIsNamedAndLeftAsItIs) {
    GameDriver game;
    game.quit();
    const std::string path = game.savePath();
    const std::string good = readFile(path);
    const auto expectLeftAlone = [&] {
        const std::string before = readFile(path);
        expectRefusalNaming(game, path);
        // EXPECT_TRUE on the comparison keeps the bytes of a whole database out of the failure
        // message.
        EXPECT_TRUE(readFile(path) == before);
    };

    for (const std::string& bytes : {std::string(), std::string("my shopping list"), good.substr(0, good.size() / 2)}) {
        SCOPED_TRACE(bytes.size());
        writeFileAtomically(path, bytes);
        expectLeftAlone();
    }
    // These leave a readable SQLite file whose tables or values do not fit the game, so what is
    // refused is the content and not the format. Each starts from the good save, so the faults do
    // not add up.
    for (const char* sql : {
             "DROP TABLE NewbeGuideVO",
             "DELETE FROM DinerVO; DROP TABLE CdVO",
             "ALTER TABLE DayVO DROP COLUMN minute",
             "UPDATE StaticItemVO SET csvId = 99999",
             "UPDATE OwnItemVO SET csvId = 99999",
             "INSERT INTO CaiYaoDevVO VALUES (99999, 1)",
             "INSERT INTO LimitedSaleVO VALUES (NULL, 99999, 1)",
             "INSERT INTO MissionVO VALUES (NULL, 99999, 1)",
             "INSERT INTO EmployeeVO VALUES (NULL, 1, 1, 121, 121, 'Li', 9, 9, 9, 9, 9, 70, 0, 0, 0, 0, 99999, 0)",
             "INSERT INTO EmployeeVO VALUES (NULL, 1, 1, 121, 121, 'Li', 9, 9, 9, 9, 9, 70, 0, 0, 0, 0, 1, 99999)",
         }) {
        SCOPED_TRACE(sql);
        writeFileAtomically(path, good);
        runSql(path, sql);
        expectLeftAlone();
    }
}

TEST(Refusal, AMissingOrUnknownVersionIsOnlyLogged) {
    using Errors = std::vector<std::string>;
    // An empty list means that nothing may be logged. The save is not restored between cases, so
    // each statement works on what the case before it left.
    const std::pair<const char*, Errors> cases[]{
        {"UPDATE DbSaveInfo SET version = '20160503'", {}},
        {"UPDATE DbSaveInfo SET version = 'x'", {"SaveService/upgradeStructure 升级不成功，尝试升级后版本为x"}},
        {"DELETE FROM DbSaveInfo", {"错误的数据库模板,程序被篡改"}},
    };
    GameDriver game;
    for (const auto& [sql, errors] : cases) {
        game.quit();
        runSql(game.savePath(), sql);
        game.start();
        EXPECT_EQ(game.takeErrors(), errors);
    }
}

} // namespace
} // namespace lk
