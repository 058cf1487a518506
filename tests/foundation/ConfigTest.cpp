/*
 * Checks how the game's configuration is unpacked, refused when damaged, looked up by row and
 * turned into texts. A test installs a small JSON document, writes a broken image to disk and
 * restarts the foundation, or uses the configuration the driver starts with. install() replaces
 * the whole configuration, so sheets a test does not list are empty.
 */
#include "engine/core/Errors.h"
#include "foundation/GameFacade.h"
#include "foundation/config/ConfigModel.h"
#include "foundation/config/TXLanguageService.h"
#include "support/foundation/FoundationDriver.h"
#include "support/foundation/LzmaEncode.h"
#include "support/foundation/ScratchAssets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace lk {
namespace {

using Json = nlohmann::json;

/// The twelve sheets, empty but for the given ones.
std::string document(std::string_view lists) {
    Json sheets = Json::object();
    for (const std::string name : {"caiyao", "coef", "equipment", "item", "jqlanguage", "level", "minigame", "mission",
                                   "rencai", "shicai", "staticitem", "uilanguage"})
        sheets[name + "List"] = Json::array();
    // update() replaces the value under a key as a whole, so a given sheet takes the place of its
    // empty one.
    sheets.update(Json::parse(lists));
    return sheets.dump();
}

class Config : public testing::Test {
protected:
    // Empty sheets are accepted here, although a start of the foundation refuses them.
    ConfigModel& install(std::string_view lists) {
        GameFacade::mConfig->SetCsvConfig(document(lists));
        return *GameFacade::mConfig;
    }

    FoundationDriver driver;
};

TEST_F(Config, AnImageYieldsItsTextWithoutTheByteOrderMark) {
    const std::string text = std::string(200'000, 'x') + "灯";
    EXPECT_EQ(ConfigModel::extract(encodeLzmaImage("\xEF\xBB\xBF" + text)), text);
    // Bytes 1 to 4 of the header hold the dictionary size; 0xFFFFFFFF asks for almost 4 GB, though
    // the text has only about 200 kB.
    EXPECT_EQ(ConfigModel::extract(encodeLzmaImage(text).replace(1, 4, "\xFF\xFF\xFF\xFF")), text)
        << "a 4 GB dictionary";
}

TEST_F(Config, ADamagedDocumentStopsTheGameByName) {
    const ScratchAssets assets;
    const std::string good = assets.read("config/en.bin");
    // The header takes 13 bytes, so 12 are one too few. Lists are looked for and their rows read
    // before emptiness is judged, so a fault in levelList or itemList is named although caiyaoList
    // is empty. Rows count from 1, and 4294967297 is refused where 32 bits would wrap it to 1.
    const std::pair<std::string, const char*> cases[]{
        {"", "header is cut short"},
        {good.substr(0, 12), "header is cut short"},
        {good.substr(0, good.size() / 2), "stream is cut short"},
        {withStatedLength(good, std::int64_t{1} << 60), "length is absurd"},
        {withStatedLength(good, -1), "length is absurd"},
        {withStatedLength(good, 10'000'000), "its stream is"},
        {"\xFF" + good.substr(1), "stream is corrupt"},
        {encodeLzmaImage("{\"caiyaoList\": ["), "parse error"},
        {encodeLzmaImage("[]"), "no list caiyaoList"},
        {encodeLzmaImage(document(R"({"levelList": {}})")), "no list levelList"},
        {encodeLzmaImage(document("{}")), "its list caiyaoList is empty"},
        {encodeLzmaImage(document(R"({"itemList": [7]})")), "itemList, row 1: id is missing"},
        {encodeLzmaImage(document(R"({"itemList": [{"id": 1}, {"id": "2"}]})")),
         "itemList, row 2: id has the wrong type"},
        {encodeLzmaImage(document(R"({"itemList": [{"id": 4294967297}]})")), "id has the wrong type"},
        {encodeLzmaImage(document(R"({"minigameList": [{"id": 1, "args": [1.5]}]})")), "args has the wrong type"},
    };
    driver.platform().settings.assetFolder = assets.folder();
    for (const auto& [bytes, fault] : cases) {
        assets.write("config/en.bin", bytes);
        try {
            driver.restartFoundation();
            ADD_FAILURE() << "accepted a document whose fault is: " << fault;
        } catch (const FatalError& error) {
            // The message must begin with the path of the file and name the fault after it.
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with(assets.pathOf("config/en.bin"))) << message;
            EXPECT_NE(message.find(fault), std::string::npos) << message;
        }
    }
}

TEST_F(Config, TheLaterOfTwoRowsCountsAndAMissingOneIsNamed) {
    const ConfigModel& config = install(R"({"itemList": [{"id": 5, "name": "old"}, {"id": 5, "name": "new"}],
                                            "levelList": [{"level": 3}, {"level": 1}]})");
    EXPECT_EQ(sheets().itemList.size(), 2U);
    EXPECT_EQ(sheets().itemDic[5].name, "new");
    // Level 1 is found by its number, not by its place in the list; the missing 99 is answered
    // with a row instead of an error.
    EXPECT_EQ(config.getLevelSafe(1).level, 1);
    EXPECT_EQ(config.getLevelSafe(99).level, 3);

    std::string logged;
    const LogRedirect log([&](LogLevel, std::string_view message) { logged = message; });
    // guarded() catches the error of the missing row and logs its text; GetCoef() below has logged
    // a text of its own by the time its error is caught.
    guarded([] { sheets().itemDic[6]; });
    EXPECT_EQ(logged, "the sheet item has no row 6");
    EXPECT_THROW(config.GetCoef("gongzi"), MissingRowError);
    EXPECT_EQ(logged, "ConfigService/配置缺少coef:gongzi");
}

TEST_F(Config, ATrainingTierIncludesItsUpperBound) {
    const ConfigModel& config = *GameFacade::mConfig;
    // param1 is the highest value that still belongs to a tier: `first` gives tier 0, `first` + 1
    // gives tier 1, and beyond the last tier comes the Else row.
    const int first = config.GetCoef("rcscTrainEffect0").param1;
    const int last = config.GetCoef("rcscTrainEffect8").param1;
    EXPECT_EQ(config.getRcscTrainEffect(first).coefId, "rcscTrainEffect0");
    EXPECT_EQ(config.getRcscTrainEffect(first + 1).coefId, "rcscTrainEffect1");
    EXPECT_EQ(config.getRcscTrainEffect(last).coefId, "rcscTrainEffect8");
    EXPECT_EQ(config.getRcscTrainEffect(last + 1).coefId, "rcscTrainEffectElse");
}

// A star outside 0 to 4, here 5, gets the name and colour of star 0.
TEST(Grades, EachStarHasItsNameAndColour) {
    const std::tuple<int, const char*, Color> cases[]{{0, "普通", {1, 1, 1, 1}},
                                                      {1, "优秀", {0, 1, 0, 1}},
                                                      {2, "精良", {0, 0, 1, 1}},
                                                      {3, "史诗", {1, 0, 1, 1}},
                                                      {4, "传说", {1, 0.92156863F, 0.015686275F, 1}},
                                                      {5, "普通", {1, 1, 1, 1}}};
    for (const auto& [star, name, color] : cases) {
        EXPECT_EQ(ConfigModel::GetStarString(star), name);
        EXPECT_EQ(ConfigModel::GetStarColor(star), color);
    }
}

TEST_F(Config, RandomLooksAndTextsIncludeBothEnds) {
    const ConfigModel& config = install(R"({"coefList": [
        {"coefId": "npcMRange", "param1": 1, "param2": 2, "param3": 11, "param4": 12},
        {"coefId": "npcFRange", "param1": 5, "param2": 6, "param3": 15, "param4": 16}]})");
    std::set<int> men;
    std::set<int> women;
    std::set<std::string> texts;
    // A hundred draws make it next to impossible to miss a value of such short ranges. The texts
    // are the bare keys, since the installed language sheet is empty.
    for (int i = 0; i < 100; ++i) {
        men.insert({config.randomHeadResId(true), config.randomBodyResId(true)});
        women.insert({config.randomHeadResId(false), config.randomBodyResId(false)});
        texts.insert(randomLocalized("bye", 3));
    }
    EXPECT_EQ(men, (std::set{1, 2, 11, 12}));
    EXPECT_EQ(women, (std::set{5, 6, 15, 16}));
    EXPECT_EQ(texts, (std::set<std::string>{"bye1", "bye2", "bye3"}));
}

TEST_F(Config, TextsAreFormattedInOnePassAndNeverFail) {
    // The arguments are "{1}" and 7. The "{1}" put in for {0} is not replaced in turn, doubled
    // braces become single ones, and a placeholder without an argument, however big its number,
    // stays as written.
    const std::pair<const char*, const char*> cases[]{
        {"{1} for {0}, {1}!", "7 for {1}, 7!"},
        {"a\\nb\\n", "a\nb\n"},
        {"{{0}} {{{1}}}", "{0} {7}"},
        {"{2} {} {x} {-1} } {0", "{2} {} {x} {-1} } {0"},
        {"{99999999999999999999999} {", "{99999999999999999999999} {"},
    };
    for (const auto& [format, expected] : cases) {
        // dump() escapes the backslash, so the sheet receives backslash and n as two characters,
        // which the formatter must turn into a line break.
        install(Json{{"uilanguageList", {{{"id", "key"}, {"lang", format}}}}}.dump());
        EXPECT_EQ(localizedFormat("key", "{1}", 7), expected);
    }
    EXPECT_EQ(localizedFormat("没有p0", 1), "没有p0");
}

} // namespace
} // namespace lk
