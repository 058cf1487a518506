/*
 * Tests the checks on the text sheets and the packing that turns them into the game's data. Most
 * tests load the shipped sheets, break a copy in one place and expect the checker to name that
 * very file, row and column. The Pack tests read back what was built, or pack small inputs of
 * their own, and compare the result with its source.
 */
#include "content/AssetCheck.h"
#include "content/Files.h"
#include "content/Pack.h"
#include "content/SheetCheck.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <lzma.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace lk::content {
namespace {

Sheets shippedSheets() {
    Problems problems;
    auto sheets = Sheets::load(CONTENT_DIR "/sheets", problems);
    EXPECT_EQ(problems, Problems{});
    return sheets;
}

struct Edit {
    std::string sheet;
    std::string key;
    std::string column;
    std::string value;
};

// The sheets come in by value, so the caller's stay whole for the next edit. A sheet, row or
// column that does not exist makes one of the at calls throw, so a misspelt edit fails its test
// and does not pass unnoticed.
Sheets edited(Sheets sheets, const Edit& edit) {
    auto& rows = sheets.byName.at(edit.sheet);
    const auto index = static_cast<std::size_t>(std::ranges::find(rows, edit.key, &Row::key) - rows.begin());
    rows.at(index).cells.at(edit.column) = edit.value;
    return sheets;
}

/// Whether one of the problems names the edited file, row and column.
testing::AssertionResult blames(const Problems& problems, const Edit& edit) {
    // A problem reads like "pets.sheet:6: row 3, column toys: none". The line number falls between
    // the two parts searched for, so an edit need not know it.
    const auto cell = fmt::format(": row {}, column {}: ", edit.key, edit.column);
    for (const auto& problem : problems)
        if (problem.starts_with(edit.sheet + ".sheet:") && problem.find(cell) != problem.npos)
            return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("{}{}{} gave [{}]", edit.sheet, cell, edit.value,
                                                      fmt::join(problems, "; "));
}

/// Decodes as many bytes as the header states.
std::string decompress(const std::string& image) {
    // The length follows one byte of properties and four of dictionary size, hence the 5, and its
    // lowest byte comes first: the bytes 0, 1 and six more zeros mean 256.
    std::uint64_t length = 0;
    for (std::size_t i = 0; i < 8; ++i)
        length |= std::uint64_t{static_cast<unsigned char>(image.at(5 + i))} << (8 * i);
    std::string text(length, '\0');
    lzma_stream stream = LZMA_STREAM_INIT;
    EXPECT_EQ(lzma_alone_decoder(&stream, UINT64_MAX), LZMA_OK);
    stream.next_in = reinterpret_cast<const std::uint8_t*>(image.data());
    stream.avail_in = image.size();
    stream.next_out = reinterpret_cast<std::uint8_t*>(text.data());
    stream.avail_out = text.size();
    // The buffer is exactly as long as the header says, so reaching the end of the stream with no
    // input left shows that the stated length and the data agree.
    EXPECT_EQ(lzma_code(&stream, LZMA_FINISH), LZMA_STREAM_END);
    EXPECT_EQ(stream.avail_in, 0U);
    lzma_end(&stream);
    return text;
}

TEST(Sheet, ReportsLinesThatDoNotFitTheHeader) {
    const Schema schema{.name = "pets", .key = "id", .numbers = {"id"}, .lists = {"toys"}};
    Problems problems;
    const auto rows = parseSheet(schema, "# Pets\nid | toys\n\n1  | 4 5\r\n2\n3  |\n", problems);
    EXPECT_EQ(problems, Problems{"pets.sheet:5: row 2: 1 cells under 2 columns"});
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].numbers("toys"), (std::vector{4, 5}));
    EXPECT_TRUE(rows[1].numbers("toys").empty());
    EXPECT_EQ(rows[1].fault("toys", "none"), "pets.sheet:6: row 3, column toys: none");

    problems.clear();
    // One misspelt column gives two problems, for the name that is missing and for the one that is
    // unknown. No row is returned, though the line below would fit.
    EXPECT_TRUE(parseSheet(schema, "id | tois\n1 | 2\n", problems).empty());
    EXPECT_EQ(problems, (Problems{"pets.sheet:1: column toys: must stand once in the header",
                                  "pets.sheet:1: column tois: this sheet has no such column"}));
}

TEST(SheetCheck, NamesTheFileRowAndColumnOfABrokenCell) {
    const auto sheets = shippedSheets();
    // An assertion, because the blame in the loop below means something only if the sheets have no
    // problems before the edit.
    ASSERT_EQ(checkSheets(sheets), Problems{});
    // Each entry breaks one cell, and the blame has to fall on that cell even if the fault shows
    // only beside another row, as when rencai 2 gets the English name of rencai 1.
    const std::vector<Edit> faults{
        {"caiyao", "101", "price", "2x"},
        {"caiyao", "101", "shicai", "11"},
        {"caiyao", "101", "desc.ja", ""},
        {"uilanguage", "confirmRecruit", "lang.en", "Hire {0} for {2}?"},
        {"uilanguage", "confirmRecruit", "lang.zh", "雇{0}当{1}吗？"},
        {"uilanguage", "killmole_60秒内打跑了30只鼹鼠", "lang.zh", "赶跑了{0}只鼹鼠"},
        {"uilanguage", "p0上菜给p1", "lang.zh", "{0}上菜了"},
        {"equipment", "2002", "combineFrom", "2001 2 4001 1"},
        {"equipment", "2002", "combineFrom", "2001 2 4001 1 0 0"},
        {"equipment", "2002", "tearTo", ""},
        {"mission", "1", "rewardItem", "1001 5 1002"},
        {"mission", "1", "chatFail", ""},
        {"mission", "1", "chat", "111 9999"},
        {"mission", "1", "gameParam", "0"},
        {"rencai", "53", "reqMissionTimes", "99"},
        {"rencai", "2", "name.en", sheets.find("rencai", 1)->text("name.en")},
        {"minigame", "401", "args", "60"},
        {"minigame", "401", "scenename", "Chess"},
        {"level", "9", "areaY", "8"},
        {"level", "9", "naixinByDifficult", "-100"},
        {"staticitem", "1001", "reqHappy", "500"},
        {"coef", "defaultWall", "param1", "7001"},
        {"coef", "minigameForTrain", "param2", "101"},
        {"coef", "minigameForTrain", "param4", "701"},
        {"coef", "jieSuanTick", "param2", "0"},
        {"coef", "minigamePassGem", "param1", "0"},
        {"coef", "chushiCookTime", "param1", "-50"},
        {"coef", "moveStepDurationByMinJie", "param1", "-50"},
        {"coef", "rcscTrainEffectElse", "param2", "1"},
        {"coef", "guide", "param5", "1 2 3"},
        {"coef", "starterItems", "param2", "500"},
        {"coef", "coinCrisis", "param1", "50"},
        {"coef", "coinCrisis", "param2", "50"},
    };
    for (const auto& edit : faults)
        EXPECT_TRUE(blames(checkSheets(edited(sheets, edit)), edit));
}

TEST(SheetCheck, CatchesMissingAndRepeatedRows) {
    for (const auto& [sheet, key] : {std::pair{"coef", "turbo"}, std::pair{"uilanguage", "G点击灶台"}}) {
        auto sheets = shippedSheets();
        std::erase_if(sheets.byName.at(sheet), [key = key](const Row& row) { return row.key == key; });
        // Compared as a whole list, so the missing row must not set off further problems. blames
        // would not do here, since the message has neither a line number nor a column.
        EXPECT_EQ(checkSheets(sheets), Problems{fmt::format("{}.sheet: row {} is missing", sheet, key)});
    }

    for (const auto& [sheet, key] : {std::pair{"item", "1"}, std::pair{"jqlanguage", "111"}}) {
        auto sheets = shippedSheets();
        // The copied row may lie in the very vector that grows here, which push_back allows for
        // even when it has to reallocate.
        sheets.byName.at(sheet).push_back(*sheets.find(sheet, key));
        EXPECT_TRUE(blames(checkSheets(sheets), {sheet, key, "id"}));
    }
}

TEST(AssetCheck, CatchesMissingPicturesMapsAndGlyphs) {
    const auto sheets = shippedSheets();
    const Edit stove{"staticitem", "3001", "resId"};
    // Row 3001 needs 13001T as well as 13001, and is blamed while either is absent from the set.
    // blames looks at this row alone, so it does not matter what so small a set lacks for other
    // rows.
    EXPECT_TRUE(blames(checkPictures(sheets, {{"scene", {"13001"}}}), stove));
    EXPECT_FALSE(blames(checkPictures(sheets, {{"scene", {"13001", "13001T"}}}), stove));

    auto pictures = loadPictures(SPRITE_LIST_DIR);
    EXPECT_EQ(checkNamedPictures(pictures), Problems{});
    pictures.at("scene").erase("arrowBL");
    pictures.at("connect3").erase("gemType06");
    EXPECT_EQ(checkNamedPictures(pictures),
              (Problems{"content/art/connect3: the game draws a sprite gemType06, which is missing",
                        "content/art/scene: the game draws a sprite arrowBL, which is missing"}));

    for (const Edit& edit : {Edit{"level", "3", "resName", "nowhere"}, Edit{"level", "3", "areaX", "10"}}) {
        const auto problems = checkMaps(edited(sheets, edit), ASSET_DIR "/LevelMap");
        EXPECT_TRUE(blames(problems, edit));
        // A count of one shows that a map which cannot be found, or does not fit, is reported once
        // and draws no further problems after it.
        EXPECT_EQ(problems.size(), 1U);
    }

    const FontCoverage fonts({LATIN_FONT, CHINESE_FONT});
    // The tab counts as covered. The two characters that neither font has come back in the order
    // of the text.
    EXPECT_EQ(fonts.missingFrom("é饺あ\tܐ🥟"), "ܐ🥟");
    const Edit dumpling{"item", "1", "name.zh", "面🥟"};
    EXPECT_TRUE(blames(checkGlyphs(edited(sheets, dumpling), fonts), dumpling));
}

TEST(Pack, BuiltDocumentsStateTheirLengthAndHoldTheirLanguage) {
    const auto sheets = shippedSheets();
    for (const auto language : kLanguages) {
        // This is the file from the asset folder, compared with the sheets as they are now. The
        // test therefore also fails if the first item or mission was edited and the pack not built
        // again.
        const auto image = readFile(fmt::format("{}/config/{}.bin", ASSET_DIR, language));
        const auto document = nlohmann::json::parse(decompress(image));
        // Counts the entries at the top of the document, so adding or dropping one means changing
        // this number.
        EXPECT_EQ(document.size(), 12U);
        EXPECT_EQ(document.at("itemList").at(0).at("name"),
                  sheets.rows("item").front().text(translatedColumn("name", language)));
        EXPECT_EQ(document.at("missionList").at(0).at("rewardItem"),
                  sheets.rows("mission").front().numbers("rewardItem"));
    }
}

TEST(Pack, FoldsARunOfLinesIntoOneDialogue) {
    auto sheets = shippedSheets();
    Problems problems;
    sheets.byName.at("jqlanguage") =
        parseSheet(*std::ranges::find(schemas(), "jqlanguage", &Schema::name),
                   "id|lang.zh|lang.en|lang.ja\n7|一|One|いち\n7|二|Two|に\n8|三|Three|さん", problems);
    // The two lines with id 7 become lang1 and lang2 of one entry, and the places left over of the
    // four hold empty strings. The change to 8 begins the next entry.
    EXPECT_EQ(nlohmann::json::parse(makeDocument(sheets, "en")).at("jqlanguageList"), nlohmann::json::parse(R"([
        {"id": 7, "lang1": "One", "lang2": "Two", "lang3": "", "lang4": ""},
        {"id": 8, "lang1": "Three", "lang2": "", "lang3": "", "lang4": ""}])"));
}

TEST(Pack, RefusesABrokenSaveTemplate) {
    EXPECT_TRUE(makeDatabase("CREATE TABLE a (id INTEGER);").starts_with("SQLite format 3"));
    // The first statement is valid and the second names a table that was never created, so an
    // error after a good start still has to stop the build.
    EXPECT_THROW(makeDatabase("CREATE TABLE a (id INTEGER); INSERT INTO b VALUES (1);"), std::runtime_error);
}

} // namespace
} // namespace lk::content
