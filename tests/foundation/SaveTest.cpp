/*
 * Inserts rows with ids up to and beyond the 32-bit range and checks the id that comes back as an
 * int.
 */
#include "engine/services/Files.h"
#include "foundation/save/DbShortcut.h"
#include "support/engine/EngineDriver.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

struct Note {
    std::int64_t id = 0;
    std::string text;

    static constexpr const char* kTable = "Note";
    void columns(Columns& c) { c("id", id)("text", text); }
};

TEST(Save, ANewRowsIdIsGivenAsItsLow32Bits) {
    EngineDriver driver;
    const std::string path = driver.platform().dataFolder() + "/notes";
    writeFileAtomically(path, "");
    Database db(path);
    db.execute("CREATE TABLE Note (id INTEGER PRIMARY KEY, text)");
    // The ids must rise, as a new row follows the greatest one: after 2^31 + 9 comes 2^31 + 10,
    // read as -2^31 + 10, and after 2^32 + 6 comes 2^32 + 7, read as 7.
    for (const auto& [last, expected] : {std::pair<std::int64_t, int>{41, 42},
                                         {(std::int64_t{1} << 31) - 2, 0x7FFFFFFF},
                                         {(std::int64_t{1} << 31) + 9, -0x7FFFFFFF - 1 + 10},
                                         {(std::int64_t{1} << 32) + 6, 7}}) {
        db.insert(Note{last, "before"});
        EXPECT_EQ(DbShortcut::insertAndGetRowId(db, Note{0, "new"}), expected) << "after " << last;
    }
}

} // namespace
} // namespace lk
