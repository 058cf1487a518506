/*
 * Checks that a Database groups a frame's writes into one save and refuses files it cannot read
 * faithfully. Tests first make the file with plain SQLite, then open it through Database; stepping
 * the driver saves the writes gathered since the last step. A second Database on the same path
 * shows what other readers see, and comparing the file's bytes shows whether a refusal altered it.
 */
#include "engine/services/Database.h"
#include "engine/core/Errors.h"
#include "engine/services/Files.h"
#include "support/engine/EngineDriver.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

namespace lk {
namespace {

struct Pet {
    int id = 0;
    std::string name;
    bool isFed = false;
    std::int64_t born = 0;

    static constexpr const char* kTable = "Pet";
    // The order here differs from that of the table below, so a round trip works only if columns
    // are matched by name.
    void columns(Columns& c) { c("id", id)("name", name)("isFed", isFed)("born", born); }
    bool operator==(const Pet&) const = default;
};

// Columns without a declared type make SQLite keep each value as given, which lets the tests store
// text or a fraction where a number belongs.
constexpr const char* kPetTable = "CREATE TABLE Pet (id INTEGER PRIMARY KEY, born, isFed, name);";

struct DatabaseTest : testing::Test {
    void makeFile(const std::string& sql) const {
        std::remove(path.c_str());
        sqlite3* connection = nullptr;
        sqlite3_open(path.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
    }

    /// The refusal names the file and, when given, the column at fault.
    void expectRefusedUntouched(const std::string& column = {}) const {
        const std::string before = readFile(path);
        try {
            Database(path).all<Pet>();
            ADD_FAILURE() << "not refused";
        } catch (const FatalError& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(column), std::string::npos) << error.what();
        }
        EXPECT_EQ(readFile(path), before);
    }

    EngineDriver driver;
    // Reads from the driver, which must therefore be declared first.
    std::string path = driver.platform().dataFolder() + "/pets";
};

TEST_F(DatabaseTest, AFramesWritesReachOtherReadersTogetherOrNotAtAll) {
    makeFile(kPetTable);
    Pet cat{0, "猫'); DROP TABLE Pet; --", false, 1LL << 40};
    {
        Database db(path);
        db.insert(Pet{7, "dog"});
        cat.id = static_cast<int>(db.insertAndGetRowId(cat));
        cat.isFed = true;
        db.update(cat);
        // Only the id of this Pet matches the dog's row, so removal has to go by the key alone.
        db.remove(Pet{7});
        EXPECT_TRUE(Database(path).all<Pet>().empty());
        driver.step();
        EXPECT_EQ(Database(path).all<Pet>(), std::vector{cat});
        // No step follows, so closing the database has to drop this delete and leave the cat in
        // place.
        db.execute("DELETE FROM Pet WHERE id < ?", 100);
    }
    EXPECT_EQ(Database(path).first<Pet>(), cat);
}

TEST_F(DatabaseTest, ASnapshotHoldsTheNewestWrites) {
    makeFile(kPetTable);
    Database db(path);
    db.insert(Pet{1, "koi"});
    driver.step();
    db.insert(Pet{2, "crane"});
    writeFileAtomically(path + ".copy", db.snapshot().value());
    EXPECT_EQ(Database(path + ".copy").all<Pet>().size(), 2U);
}

TEST_F(DatabaseTest, AnUnusableFileIsRefusedByNameAndLeftAlone) {
    // In turn: no Pet table, missing columns, and an id of 1099511627776, which an int cannot
    // hold.
    for (const std::string& sql : {std::string("CREATE TABLE Other (id)"), std::string("CREATE TABLE Pet (id, name)"),
                                   kPetTable + std::string("INSERT INTO Pet (id) VALUES (1 << 40)")}) {
        makeFile(sql);
        expectRefusedUntouched();
    }
    const std::string whole = readFile(path);
    for (const std::string& bytes : {std::string(), std::string("not a database"), whole.substr(0, whole.size() / 2)}) {
        writeFileAtomically(path, bytes);
        expectRefusedUntouched();
    }
}

TEST_F(DatabaseTest, AValueOfTheWrongTypeIsRefusedByItsColumn) {
    const std::pair<const char*, const char*> cases[]{
        {"INSERT INTO Pet (id, born) VALUES (1, 'yesterday')", "Pet.born"},
        {"INSERT INTO Pet (id, isFed) VALUES (1, '1')", "Pet.isFed"},
        {"INSERT INTO Pet (id, born) VALUES (1, 2.5)", "Pet.born"},
        {"INSERT INTO Pet (id, name) VALUES (1, x'00ff')", "Pet.name"},
    };
    for (const auto& [insert, column] : cases) {
        makeFile(kPetTable + std::string(insert));
        expectRefusedUntouched(column);
    }
    // An empty value reads as the field's default.
    makeFile(kPetTable + std::string("INSERT INTO Pet (id) VALUES (3)"));
    EXPECT_EQ(Database(path).all<Pet>(), std::vector{Pet{3}});
}

TEST_F(DatabaseTest, AFullDiskStopsTheGameAndKeepsTheLastSave) {
    makeFile(kPetTable);
    {
        Database db(path);
        db.insert(Pet{1, "koi"});
        driver.step();
        db.insert(Pet{2, std::string(1 << 20, 'x')});

        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Lowers only the soft limit, to 65536 bytes, so that it can be raised again; the megabyte
        // name waiting to be saved cannot fit.
        const rlimit full{1 << 16, usual.rlim_max};
        // Without this the signal for passing the limit would end the process instead of letting
        // the write fail.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        EXPECT_THROW(driver.step(), FatalError);
        setrlimit(RLIMIT_FSIZE, &usual);
    }
    EXPECT_EQ(Database(path).all<Pet>().size(), 1U);
}

} // namespace
} // namespace lk
