/*
 * Checks loaded sheets in stages and returns the faults found. checkForm comes first: it looks at
 * keys, number cells, translations and required rows. LinkCheck then follows ids from row to row,
 * and checkBalance comes last. Each stage runs only if nothing has been reported before it,
 * because LinkCheck parses cells and uses required rows without guarding against bad ones. Within
 * a stage faults are gathered, so that one run shows as many as it can.
 */
#include "SheetCheck.h"

#include "Codes.h"
#include "TextKeys.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace lk::content {
namespace {

// Missions with this scene must name an item in gameParam, and training must not use it.
constexpr std::string_view kMatch3 = "Connect3";
// Counts single numbers, not pairs: six numbers are three pairs of item and count.
constexpr std::size_t kFormulaSize = 6;
/// The card game deals this many different pictures of equipment.
constexpr std::size_t kCardFaces = 10;

/// How many arguments each mini-game reads. The empty name stands for a rewarded video.
const std::map<std::string_view, std::size_t> kSceneArguments{
    {"", 0}, {kMatch3, 1}, {"BlockShift", 0}, {"TappyPlane", 1}, {"KillMole", 2}, {"FanFanLe", 1}, {"QieQieLe", 0}};

/// The rows that the code names.
const std::map<std::string, std::vector<std::string>> kRequiredRows{
    {"coef",
     {"npcFRange",
      "npcMRange",
      "liangHangCd",
      "rcscCd",
      "daojupuCd",
      "minigameForTrain",
      "gongzi",
      "moveStepDurationByMinJie",
      "clientOrderingNaixinPlus",
      "clientReceiveFoodNaixinPlus",
      "xiaoerOrderingTick",
      "xiaoerDeliverTick",
      "chushiCookTime",
      "jieSuanTick",
      "clientEnterNaixin",
      "spawnClientRate",
      "defaultWall",
      "starterItems",
      "rewardedAd",
      "cdTimeToGem",
      "minigamePassGem",
      "missionCd",
      "turbo",
      "guide",
      "coinCrisis",
      "offlineBoostGem"}},
    {"item", {"1001", "1002", "1003", "4001", "4002", "4003", "4004"}},
    {"level", {"1"}},
    {"staticitem", {"1001", "2006", "3001", "4001", "5007"}}};

// Each entry runs from the opening brace up to, but without, the closing one: "{0} of {1}" gives
// "{0" and "{1". Being a set, it ignores order and repeats. A format such as {0:02} gives "{0:02",
// which does not equal "{0". Without a closing brace the entry takes the rest of the text.
std::set<std::string> placeholders(const std::string& text) {
    std::set<std::string> found;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1))
        found.insert(text.substr(open, text.find('}', open) - open));
    return found;
}

// The first language is the reference, so it can fail only by being empty. Translations may
// reorder or repeat placeholders but must use the same ones.
void checkTranslations(const Row& row, const std::string& name, Problems& problems) {
    const auto reference = translatedColumn(name, kLanguages.front());
    for (const auto language : kLanguages) {
        const auto column = translatedColumn(name, language);
        if (row.text(column).empty())
            problems.push_back(row.fault(column, "the text is missing"));
        else if (placeholders(row.text(column)) != placeholders(row.text(reference)))
            problems.push_back(row.fault(column, "the placeholders differ from those of " + reference));
    }
}

/// The texts that are formatted with values must take each of them: those whose keys mark them with
/// p0, p1 or p2, and those whose keys do not show them.
void checkArguments(const Sheets& sheets, Problems& problems) {
    // Looking at the first language is enough, because checkTranslations holds the others to the
    // same placeholders.
    const auto column = translatedColumn("lang", kLanguages.front());
    for (const Row& row : sheets.rows("uilanguage")) {
        const auto taken = placeholders(row.text(column));
        // Goes through each p or P in the key: "costP0P1" asks for {0} and {1}. A p that is not
        // followed by 0, 1 or 2 is an ordinary letter.
        for (std::size_t mark = row.key.find_first_of("pP"); mark != row.key.npos;
             mark = row.key.find_first_of("pP", mark + 1)) {
            // A p at the very end of the key has no next character; the blank stands in for it and
            // fails the digit test.
            const char digit = mark + 1 < row.key.size() ? row.key[mark + 1] : ' ';
            // The format "{{{}" writes one literal brace and the digit, such as "{0", to match the
            // entries of placeholders().
            if (digit >= '0' && digit <= '2' && !taken.contains(fmt::format("{{{}", digit)))
                problems.push_back(row.fault(column, fmt::format("the key marks {{{}}}, which the text lacks", digit)));
        }
    }
    for (const auto& [key, count] : kTextArguments) {
        const Row* row = sheets.find("uilanguage", key);
        // A missing row has no text to look at, so it is passed over here.
        if (!row)
            continue;
        std::set<std::string> expected;
        for (int i = 0; i < count; ++i)
            expected.insert(fmt::format("{{{}", i));
        // The sets must be equal, so surplus placeholders fail as well as missing ones. A count of
        // 2 expects {0} and {1}; "{0} {0}" is refused.
        if (placeholders(row->text(column)) != expected)
            problems.push_back(row->fault(column, fmt::format("the text must take {{0}} to {{{}}}", count - 1)));
    }
}

// Once this has passed for each row, number() and numbers() cannot throw on the columns that the
// schema declares for them. LinkCheck depends on that.
void checkCells(const Schema& schema, const Row& row, Problems& problems) {
    // The value read is thrown away, as only the exception matters. The try stands inside the loop
    // so that one bad cell does not hide the next.
    const auto tryReading = [&](const std::vector<std::string>& columns, auto read) {
        for (const auto& column : columns) {
            try {
                static_cast<void>((row.*read)(column));
            } catch (const std::invalid_argument& error) {
                problems.push_back(row.fault(column, error.what()));
            }
        }
    };
    tryReading(schema.numbers, &Row::number);
    tryReading(schema.lists, &Row::numbers);
    for (const auto& name : schema.translated)
        checkTranslations(row, name, problems);
}

// Ids must be unique, except that a dialogue may repeat its id in up to four rows standing
// together. In the order 5, 5, 6, 5 the last row is a fault, although the id is used just three
// times.
void checkKeys(const Schema& schema, const std::vector<Row>& rows, Problems& problems) {
    const std::size_t longestRun = schema.name == "jqlanguage" ? kMaxDialogueLines : 1;
    std::map<std::string, std::size_t> seen;
    const Row* previous = nullptr;
    for (const Row& row : rows) {
        const std::size_t count = ++seen[row.key];
        // `previous` is null only for the first row, whose count is 1, so the test stops before
        // using it.
        if (count > longestRun || (count > 1 && previous->key != row.key))
            problems.push_back(row.fault(schema.key, "the id is used too often"));
        previous = &row;
    }
}

void checkForm(const Sheets& sheets, Problems& problems) {
    for (const auto& schema : schemas()) {
        checkKeys(schema, sheets.rows(schema.name), problems);
        for (const Row& row : sheets.rows(schema.name))
            checkCells(schema, row, problems);
    }
    // The keys are taken generically because the lists passed in have different container and
    // string types.
    const auto requireRows = [&](const std::string& sheet, const auto& keys) {
        for (const auto& key : keys)
            if (!sheets.find(sheet, key))
                problems.push_back(fmt::format("{}.sheet: row {} is missing", sheet, key));
    };
    for (const auto& [sheet, keys] : kRequiredRows)
        requireRows(sheet, keys);
    requireRows("coef", kTrainingTiers);
    requireRows("uilanguage", kTextKeys);
    checkArguments(sheets, problems);
    // Counts rows, which checkKeys has held to distinct ids; a repeated id is reported there.
    if (sheets.rows("equipment").size() < kCardFaces)
        problems.push_back(fmt::format("equipment.sheet: the card game needs {} rows", kCardFaces));
}

/// Follows every id that one row gives of another.
class LinkCheck {
public:
    // Keeps references to both arguments, so they must outlive the object.
    LinkCheck(const Sheets& sheets, Problems& problems) : _sheets(sheets), _problems(problems) {}

    // The checks do not depend on one another; their order only decides the order of the reported
    // faults.
    void run() {
        each("caiyao", &LinkCheck::dish);
        each("equipment", &LinkCheck::equipment);
        each("item", &LinkCheck::item);
        each("minigame", &LinkCheck::minigame);
        each("mission", &LinkCheck::mission);
        each("rencai", &LinkCheck::staff);
        each("shicai", &LinkCheck::ingredient);
        each("staticitem", &LinkCheck::furniture);
        levels();
        staffNames();
        coefficients();
    }

private:
    void each(const std::string& sheet, void (LinkCheck::*check)(const Row&)) {
        for (const Row& row : _sheets.rows(sheet))
            (this->*check)(row);
    }

    // Reports and carries on, so a caller must still guard whatever it does next. The message is
    // built even when the condition holds, and must therefore not rely on the condition.
    void require(bool holds, const Row& row, std::string_view column, std::string_view what) {
        if (!holds)
            _problems.push_back(row.fault(column, what));
    }

    // Both ends are allowed.
    void requireRange(const Row& row, const std::string& column, int low, int high) {
        const int value = row.number(column);
        require(value >= low && value <= high, row, column, fmt::format("must be from {} to {}", low, high));
    }

    // Returns null after reporting a missing row, so callers that read the target must test it
    // first.
    const Row* follow(const Row& row, const std::string& column, const std::string& sheet, int id) {
        const Row* target = _sheets.find(sheet, id);
        require(target, row, column, fmt::format("{}.sheet has no row {}", sheet, id));
        return target;
    }

    // Takes the id from the cell itself, for columns that hold a single number.
    const Row* follow(const Row& row, const std::string& column, const std::string& sheet) {
        return follow(row, column, sheet, row.number(column));
    }

    // A wrong type is reported at the row that holds the id, not at its target. The target sheet
    // needs a type column, as item and staticitem have.
    void followTyped(const Row& row, const std::string& column, const std::string& sheet, int type) {
        if (const Row* target = follow(row, column, sheet))
            require(target->number("type") == type, row, column,
                    fmt::format("row {} of {}.sheet must have type {}", target->key, sheet, type));
    }

    // "1001 2 1002 1" means two of item 1001 and one of item 1002. An empty list passes, and so
    // does a count of 0.
    void itemPairs(const Row& row, const std::string& column) {
        const auto values = row.numbers(column);
        require(values.size() % 2 == 0, row, column, "must be whole pairs of item and count");
        // Comparing i + 1 leaves an odd last value alone, so it is reported above but not read as
        // half a pair.
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
            follow(row, column, "item", values[i]);
            require(values[i + 1] >= 0, row, column, "a count is negative");
        }
    }

    /// Something that opens after so many wins of a mission; the id 0 means that nothing does.
    void unlock(const Row& row, const std::string& prefix) {
        // With the id 0 the Times column is not looked at.
        if (row.number(prefix + "Id") == 0)
            return;
        const Row* source = follow(row, prefix + "Id", "mission");
        const int wins = row.number(prefix + "Times");
        // A limit of 0 or less does not bound the wins, and a missing mission is treated the same
        // way to avoid a second fault. With maxTimes 3, 1 to 3 wins pass and 4 fail.
        const int limit = source ? source->number("maxTimes") : 0;
        require(wins > 0 && (limit <= 0 || wins <= limit), row, prefix + "Times",
                "the mission is never won that many times");
    }

    // The prices are compared even when no mission unlocks the discount; equal prices are allowed.
    void discount(const Row& row) {
        unlock(row, "discountMission");
        require(row.number("price2") <= row.number("price"), row, "price2", "the discount raises the price");
    }

    void dish(const Row& row) { follow(row, "shicai", "shicai"); }

    // Together with item() this ties the sheets both ways: each piece of equipment needs an item
    // of its type with the same id, and each such item needs its equipment row.
    void equipment(const Row& row) {
        followTyped(row, "id", "item", kEquipmentItem);
        requireRange(row, "special", 0, 2);
        discount(row);
        const auto formulaSize = row.numbers("combineFrom").size();
        // The size is tested apart from itemPairs, which would accept any even number of values.
        require(formulaSize == 0 || formulaSize == kFormulaSize, row, "combineFrom", "must be empty or six numbers");
        itemPairs(row, "combineFrom");
        require(row.numbers("tearTo").size() == 2, row, "tearTo", "must be one item and its count");
        itemPairs(row, "tearTo");
    }

    // Items of other types have no second sheet to match and pass unchecked.
    void item(const Row& row) {
        if (row.number("type") == kEquipmentItem)
            follow(row, "id", "equipment");
        else if (row.number("type") == kIngredientItem)
            follow(row, "id", "shicai");
    }

    void minigame(const Row& row) {
        const auto scene = kSceneArguments.find(row.text("scenename"));
        require(scene != kSceneArguments.end(), row, "scenename", "there is no such scene");
        // The fault is already reported, but the end iterator must not be used for the argument
        // count below.
        if (scene == kSceneArguments.end())
            return;
        const auto arguments = row.numbers("args");
        // The count must match exactly and each value be above 0: KillMole accepts "3 5" but not
        // "3" or "3 0". A scene that takes none needs an empty cell.
        require(arguments.size() == scene->second && std::ranges::all_of(arguments, [](int n) { return n > 0; }), row,
                "args", fmt::format("the scene takes {} numbers above 0", scene->second));
    }

    void mission(const Row& row) {
        for (const char* pack : {"chat", "chatAccept", "chatReject", "chatSucc", "chatFail"}) {
            require(!row.numbers(pack).empty(), row, pack, "names no dialogue");
            // A dialogue may span several rows, and finding its first one is enough.
            for (const int id : row.numbers(pack))
                follow(row, pack, "jqlanguage", id);
        }
        follow(row, "reqLevel", "level");
        unlock(row, "reqPreMission");
        itemPairs(row, "rewardItem");
        // A mission in group 0 needs no weight; in another group its weight must be above 0.
        require(row.number("group") == 0 || row.number("randomWeights") > 0, row, "randomWeights",
                "the mission is never drawn");
        const Row* game = follow(row, "gameId", "minigame");
        // For other scenes gameParam is not followed, so its value need not be an item.
        if (game && game->text("scenename") == kMatch3)
            follow(row, "gameParam", "item");
    }

    // Jobs are numbered from 1 to kJobCount, so 0 is refused.
    void staff(const Row& row) {
        requireRange(row, "type", 1, kJobCount);
        unlock(row, "reqMission");
    }

    void ingredient(const Row& row) {
        followTyped(row, "id", "item", kIngredientItem);
        discount(row);
        // Unlike the ids that go through unlock, a 0 here is not excused: the mission must exist.
        follow(row, "qualityMissionId", "mission");
    }

    void furniture(const Row& row) {
        requireRange(row, "type", kTable, kFloor);
        discount(row);
    }

    // Rows must stand in the sheet in level order, since each is compared with the one before it.
    void levels() {
        int expected = 1;
        const Row* below = nullptr;
        for (const Row& row : _sheets.rows("level")) {
            // The expected number grows with each row whether or not it matched, so after a gap
            // the following rows are reported too: levels 1, 3, 4 give two faults.
            require(row.number("level") == expected++, row, "level", "levels must count up from 1");
            // Equal values pass; the first row has nothing below it to compare with.
            for (const char* column : {"areaX", "areaY", "reqHappy"})
                require(!below || row.number(column) >= below->number(column), row, column,
                        "is less than at the level below");
            below = &row;
        }
    }

    /// The market hides a candidate whose name is on the payroll, so namesakes would shut each other out.
    void staffNames() {
        // Names are compared within one language at a time, with a new set for each, as two names
        // may differ in one language and coincide in another.
        for (const auto language : kLanguages) {
            const auto column = translatedColumn("name", language);
            std::set<std::string> names;
            // insert() yields false for a name already in the set, so the later of two namesakes
            // is reported.
            for (const Row& row : _sheets.rows("rencai"))
                require(names.insert(row.text(column)).second, row, column, "another candidate has this name");
        }
    }

    // The rows are dereferenced without a null test. That holds because kRequiredRows lists
    // defaultWall, guide and minigameForTrain, and checkSheets stops before this stage if one is
    // missing. A further row used this way must be added to that list.
    void coefficients() {
        const Row& defaults = *_sheets.find("coef", "defaultWall");
        followTyped(defaults, "param1", "staticitem", kWall);
        followTyped(defaults, "param2", "staticitem", kFloor);

        const Row& guide = *_sheets.find("coef", "guide");
        follow(guide, "param1", "equipment");
        follow(guide, "param2", "shicai");
        // The list may be empty; each id in it must be a candidate.
        for (const int id : guide.numbers("param5"))
            follow(guide, "param5", "rencai", id);

        const Row& training = *_sheets.find("coef", "minigameForTrain");
        // Each of the four columns must name a mini-game. One with an empty scene name is refused,
        // since it has no scene to play.
        for (const char* column : {"param1", "param2", "param3", "param4"})
            if (const Row* game = follow(training, column, "minigame"))
                require(!game->text("scenename").empty() && game->text("scenename") != kMatch3, training, column,
                        "training needs a scene, and not the match-3");
    }

    const Sheets& _sheets;
    Problems& _problems;
};

} // namespace

// Expects an entry for each schema, as Sheets::load provides; otherwise rows() throws
// std::out_of_range. The list starts empty, so faults that loading reported are not repeated in it
// and do not hold back the later stages.
Problems checkSheets(const Sheets& sheets) {
    Problems problems;
    checkForm(sheets, problems);
    if (problems.empty())
        LinkCheck(sheets, problems).run();
    if (problems.empty())
        checkBalance(sheets, problems);
    return problems;
}

} // namespace lk::content
