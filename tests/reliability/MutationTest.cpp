#include "engine/core/Errors.h"
#include "engine/services/Files.h"
#include "foundation/config/LzmaImage.h"
#include "support/app/GameDriver.h"
#include "support/foundation/LzmaEncode.h"
#include "support/foundation/ScratchAssets.h"
#include "support/model/PreparedSaves.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <random>

namespace lk {
namespace {

using Json = nlohmann::json;

/// Mutants of each file; LANTERN_SEED=N starts from another seed.
constexpr int kMutants = 12;
/// How long a game that took a mutant plays on.
constexpr double kSecondsOfPlay = 10;

std::uint64_t firstSeed() {
    const char* seed = std::getenv("LANTERN_SEED");
    return seed ? std::stoull(seed) : 1;
}

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _random(seed) {}

    int below(int bound) { return std::uniform_int_distribution(0, std::max(bound, 1) - 1)(_random); }

    /// Flips, overwrites, cuts out, repeats or truncates a few bytes.
    std::string bytes(std::string data) {
        for (int edits = 1 + below(3); edits > 0 && !data.empty(); --edits) {
            const int at = below(static_cast<int>(data.size()));
            const int length = 1 + below(std::min<int>(64, static_cast<int>(data.size()) - at));
            switch (below(5)) {
            case 0: data[at] = static_cast<char>(data[at] ^ (1 << below(8))); break;
            case 1:
                for (int i = 0; i < length; ++i)
                    data[at + i] = static_cast<char>(below(256));
                break;
            case 2: data.erase(at, length); break;
            case 3: data.insert(at, data.substr(at, length)); break;
            default: data.resize(at); break;
            }
        }
        return data;
    }

    /// Changes one value anywhere in the tree to something a careless editor might have left there: most
    /// often a value of the same type, now and then one of another type, or nothing.
    void json(Json& tree) {
        Json* node = &tree;
        Json* parent = nullptr;
        std::string key;
        while (node->is_structured() && !node->empty() && (parent == nullptr || below(8) != 0)) {
            parent = node;
            const int index = below(static_cast<int>(node->size()));
            auto item = node->begin();
            std::advance(item, index);
            key = node->is_object() ? item.key() : std::to_string(index);
            node = &*item;
        }
        const int choice = below(8);
        if (choice == 0) {
            if (parent && parent->is_object())
                parent->erase(key);
            else if (parent)
                parent->erase(std::stoul(key));
        } else if (choice == 1) {
            *node = node->is_string() ? Json(7) : Json("x");
        } else if (node->is_number()) {
            const std::int64_t values[]{0, -1, -1 - below(100'000), 1 + below(3), std::int64_t{1} << (16 + below(15))};
            *node = values[below(std::size(values))];
        } else if (node->is_string() && !node->get<std::string>().empty() && below(4) != 0) {
            std::string text = node->get<std::string>();
            text[below(static_cast<int>(text.size()))] = ".#srw?p\x7F"[below(8)];
            *node = text;
        } else if (node->is_string()) {
            *node = "";
        } else if (node->is_array()) {
            *node = Json::array();
        }
    }

private:
    std::mt19937_64 _random;
};

enum class Outcome { Played, Refused };

/// Starts the game on what is there: it must either refuse by naming the file or play on without a
/// logged error. A sheet that has lost a row which the save refers to may make the save the one refused.
Outcome tryToPlay(GameDriver& game, const std::string& path) {
    try {
        game.start();
    } catch (const FatalError& error) {
        const std::string message = error.what();
        const bool isDocument = path.ends_with(".bin");
        // A document may also name a file that it refers to, or a save that refers to a row it has lost.
        EXPECT_TRUE(message.find(path) != std::string::npos ||
                    (isDocument && message.find(game.platform().assetFolder()) != std::string::npos) ||
                    (isDocument && message.find(game.savePath()) != std::string::npos))
            << message;
        game.quit();
        return Outcome::Refused;
    }
    game.run(kSecondsOfPlay);
    game.quit();
    // A version row that cannot be read is only logged: the tables themselves decide.
    for (const std::string& error : game.takeErrors())
        EXPECT_TRUE(error.starts_with("SaveService/upgradeStructure") || error == "错误的数据库模板,程序被篡改")
            << error;
    return Outcome::Played;
}

struct Tally {
    int played = 0;
    int refused = 0;

    void count(Outcome outcome) { ++(outcome == Outcome::Played ? played : refused); }
};

TEST(Mutation, DamagedDocumentsPackagesAndMapsLoadOrAreRefusedByName) {
    const ScratchAssets assets;
    GameDriver game({.assetFolder = assets.folder()}, tutorialOver());
    game.quit();
    Mutator mutator(firstSeed());

    struct Target {
        const char* file;
        enum { Document, Map, Bytes } kind;
    };
    for (const auto& [file, kind] :
         {Target{"config/en.bin", Target::Document}, Target{"LevelMap/town01.json", Target::Map},
          Target{"UI/fguiPacks/corepack_fui.bytes", Target::Bytes}, Target{"Atlas/people.atlas", Target::Bytes}}) {
        const std::string good = assets.read(file);
        Tally tally;
        for (int mutant = 0; mutant < kMutants; ++mutant) {
            SCOPED_TRACE(fmt::format("{}, mutant {} from seed {}", file, mutant, firstSeed()));
            std::string bad;
            if (kind == Target::Bytes) {
                bad = mutator.bytes(good);
            } else {
                Json tree = Json::parse(kind == Target::Document ? decodeLzmaImage(good) : good);
                for (int edits = 1 + mutator.below(3); edits > 0; --edits)
                    mutator.json(tree);
                bad = kind == Target::Document
                          ? encodeLzmaImage(tree.dump(-1, ' ', false, Json::error_handler_t::replace))
                          : tree.dump(-1, ' ', false, Json::error_handler_t::replace);
            }
            assets.write(file, bad);
            tally.count(tryToPlay(game, assets.pathOf(file)));
        }
        assets.write(file, good);
        std::cout << fmt::format("{}: {} played, {} refused\n", file, tally.played, tally.refused);
    }
}

void runSql(const std::string& path, const std::string& sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    // A statement that does not apply, such as one on a column that a table lacks, leaves the save as it was.
    sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(database);
}

TEST(Mutation, DamagedSavesLoadOrAreRefusedByName) {
    GameDriver game(furnishedRestaurant(3));
    game.run(60);
    game.quit();
    const std::string path = game.savePath();
    const std::string good = readFile(path);
    Mutator mutator(firstSeed());

    const char* tables[]{"DinerVO",   "DayVO",   "CdVO",      "EmployeeVO",   "StaticItemVO",  "CaiYaoDevVO",
                         "OwnItemVO", "StatsVO", "MissionVO", "NewbeGuideVO", "LimitedSaleVO", "DbSaveInfo"};
    const char* values[]{"-1", "0", "NULL", "'x'", "2147483647", "-2147483648", "9223372036854775807", "3.5"};
    Tally tally;
    for (int mutant = 0; mutant < 4 * kMutants; ++mutant) {
        SCOPED_TRACE(fmt::format("mutant {} from seed {}", mutant, firstSeed()));
        if (mutant % 4 == 3) {
            writeFileAtomically(path, mutator.bytes(good));
        } else {
            writeFileAtomically(path, good);
            const char* table = tables[mutator.below(std::size(tables))];
            sqlite3* database = nullptr;
            ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
            std::vector<std::string> columns;
            sqlite3_exec(
                database, fmt::format("SELECT name FROM pragma_table_info('{}')", table).c_str(),
                [](void* found, int, char** row, char**) {
                    static_cast<std::vector<std::string>*>(found)->emplace_back(row[0]);
                    return 0;
                },
                &columns, nullptr);
            sqlite3_close(database);
            ASSERT_FALSE(columns.empty()) << table;
            // Any column of one of the first rows.
            const std::string& column = columns[mutator.below(static_cast<int>(columns.size()))];
            runSql(path,
                   fmt::format("UPDATE {0} SET {1} = {2} WHERE rowid IN (SELECT rowid FROM {0} LIMIT 1 OFFSET {3})",
                               table, column, values[mutator.below(std::size(values))], mutator.below(3)));
        }
        tally.count(tryToPlay(game, path));
    }
    std::cout << fmt::format("saves: {} played, {} refused\n", tally.played, tally.refused);
}

} // namespace
} // namespace lk
