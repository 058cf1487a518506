/*
 * Defines the sheets' columns and reads their text files into rows of string cells. Sheets::load
 * goes through the schemas, reads each file and passes it to parseSheet, which matches cells to
 * columns by the header. Cells stay text until Row::number or Row::numbers parses them, so a
 * malformed number comes to light on reading and not on loading. Faults of layout are gathered in
 * the caller's Problems, while a file that cannot be read throws.
 */
#include "Sheet.h"

#include "Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

namespace lk::content {
namespace {

// The whole text must be used up: "12" and "-3" pass, while "", "+5", "12a" and a value too large
// for int throw.
int parseNumber(const std::string& text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end)
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
    return value;
}

// Dropping '\r' lets files with Windows line ends read the same. Blanks inside the text stay, and
// a text of blanks alone becomes empty.
std::string trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

// A line with n bars gives n + 1 cells, so "a||b" has an empty middle cell and a bar at the end
// adds an empty last one. A bar cannot be escaped.
std::vector<std::string> splitCells(std::string_view line) {
    std::vector<std::string> cells;
    for (auto bar = line.find('|'); bar != line.npos; bar = line.find('|')) {
        cells.push_back(trimmed(line.substr(0, bar)));
        line.remove_prefix(bar + 1);
    }
    cells.push_back(trimmed(line));
    return cells;
}

// The key is not added separately, so each schema must also list it among its numbers or words.
std::vector<std::string> sourceColumns(const Schema& schema) {
    std::vector<std::string> columns = schema.numbers;
    columns.insert(columns.end(), schema.lists.begin(), schema.lists.end());
    columns.insert(columns.end(), schema.words.begin(), schema.words.end());
    for (const auto& column : schema.translated)
        for (const auto language : kLanguages)
            columns.push_back(translatedColumn(column, language));
    return columns;
}

// Columns may stand in any order, since only their counts matter. A translated column needs its
// source column for each language.
bool checkHeader(const Schema& schema, const std::vector<std::string>& header, const std::string& place,
                 Problems& problems) {
    // `problems` may already hold faults of other sheets, so success means that it has not grown.
    const auto before = problems.size();
    const auto expected = sourceColumns(schema);
    for (const auto& column : expected)
        if (std::ranges::count(header, column) != 1)
            problems.push_back(fmt::format("{}: column {}: must stand once in the header", place, column));
    for (const auto& column : header)
        if (std::ranges::count(expected, column) == 0)
            problems.push_back(fmt::format("{}: column {}: this sheet has no such column", place, column));
    return problems.size() == before;
}

std::string fileName(const Schema& schema) {
    return schema.name + ".sheet";
}

} // namespace

// The list is built on the first call and then kept, so references to its schemas stay valid.
// Names left out of an entry are empty lists. Each name also gives the file to read and the key in
// Sheets::byName.
const std::vector<Schema>& schemas() {
    static const std::vector<Schema> all{
        {.name = "caiyao",
         .key = "id",
         .numbers = {"id", "price", "level", "shicai", "cookingResId", "foodResId", "spend", "developDuration",
                     "developPrice"},
         .translated = {"name", "desc"}},
        {.name = "coef",
         .key = "coefId",
         .numbers = {"param1", "param2", "param3", "param4"},
         .lists = {"param5"},
         .words = {"coefId"}},
        {.name = "equipment",
         .key = "id",
         .numbers = {"id", "xiangxinli", "minjie", "jisuan", "chuyi", "meili", "special", "grade", "price", "price2",
                     "reqHappy", "discountMissionId", "discountMissionTimes"},
         .lists = {"combineFrom", "tearTo"},
         .translated = {"desc"}},
        {.name = "item", .key = "id", .numbers = {"id", "type"}, .translated = {"name"}},
        {.name = "jqlanguage", .key = "id", .numbers = {"id"}, .translated = {"lang"}},
        {.name = "level",
         .key = "level",
         .numbers = {"level", "reqHappy", "upgradeDuration", "offlineEarnMaxDays", "naixinByDifficult", "areaX",
                     "areaY"},
         .words = {"resName"}},
        {.name = "minigame", .key = "id", .numbers = {"id"}, .lists = {"args"}, .words = {"scenename"}},
        {.name = "mission",
         .key = "id",
         .numbers = {"id", "maxTimes", "group", "randomWeights", "reqLevel", "reqPreMissionId", "reqPreMissionTimes",
                     "gameId", "gameParam", "npcHead", "npcBody"},
         .lists = {"chat", "chatAccept", "chatReject", "chatSucc", "chatFail", "rewardItem"},
         .translated = {"npcName"}},
        {.name = "rencai",
         .key = "id",
         .numbers = {"id", "type", "head", "body", "minjie", "jisuan", "chuyi", "meili", "reqMissionId",
                     "reqMissionTimes"},
         .translated = {"name", "intro"}},
        {.name = "shicai",
         .key = "id",
         .numbers = {"id", "price", "price2", "discountMissionId", "discountMissionTimes", "qualityMissionId"}},
        {.name = "staticitem",
         .key = "id",
         .numbers = {"id", "resId", "type", "price", "price2", "reqHappy", "discountMissionId", "discountMissionTimes"},
         .translated = {"name"}},
        {.name = "uilanguage", .key = "id", .words = {"id"}, .translated = {"lang"}},
    };
    return all;
}

std::string translatedColumn(std::string_view column, std::string_view language) {
    return fmt::format("{}.{}", column, language);
}

int Row::number(const std::string& column) const {
    return parseNumber(text(column));
}

// Numbers are parted by white space: "3 5 -1" gives three values. An empty cell gives an empty
// list, whereas number() throws on it.
std::vector<int> Row::numbers(const std::string& column) const {
    std::vector<int> values;
    std::istringstream words(text(column));
    for (std::string word; words >> word;)
        values.push_back(parseNumber(word));
    return values;
}

// Gives lines such as "item.sheet:7: row 1001, column type: must be ...".
std::string Row::fault(std::string_view column, std::string_view what) const {
    return fmt::format("{}:{}: row {}, column {}: {}", file, line, key, column, what);
}

std::vector<Row> parseSheet(const Schema& schema, const std::string& source, Problems& problems) {
    std::vector<Row> rows;
    std::vector<std::string> header;
    std::istringstream lines(source);
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        // Skipped lines count too, so the number matches what an editor shows.
        ++lineNumber;
        // A '#' marks a comment at the very start of the line; after a blank it is ordinary
        // content.
        if (line.starts_with('#') || trimmed(line).empty())
            continue;
        const auto cells = splitCells(line);
        const auto place = fmt::format("{}:{}", fileName(schema), lineNumber);
        // splitCells returns at least one cell, so an empty header means that no table line has
        // been read yet.
        if (header.empty()) {
            header = cells;
            // Without a good header no cell can be assigned to a column, so the rest is not read
            // and the sheet ends up with no rows.
            if (!checkHeader(schema, header, place, problems))
                break;
        } else if (cells.size() != header.size()) {
            problems.push_back(
                fmt::format("{}: row {}: {} cells under {} columns", place, cells[0], cells.size(), header.size()));
        } else {
            Row& row = rows.emplace_back(Row{.file = fileName(schema), .line = lineNumber});
            for (std::size_t i = 0; i < cells.size(); ++i)
                row.cells[header[i]] = cells[i];
            // The header check has made sure that the key column exists, so this lookup cannot
            // throw.
            row.key = row.text(schema.key);
        }
    }
    return rows;
}

// A sheet with faults is still stored, perhaps with fewer rows or none, so rows() finds each name
// in schemas() afterwards.
Sheets Sheets::load(const std::string& directory, Problems& problems) {
    Sheets sheets;
    for (const auto& schema : schemas())
        sheets.byName[schema.name] = parseSheet(schema, readFile(directory + "/" + fileName(schema)), problems);
    return sheets;
}

// Searches in file order and returns the first match, which for a dialogue is its first line. Keys
// are compared as text, so a row written as 01 is not found under the id 1. The pointer refers
// into the sheet's vector and lasts as long as that is unchanged.
const Row* Sheets::find(const std::string& sheet, std::string_view key) const {
    const auto found = std::ranges::find(rows(sheet), key, &Row::key);
    return found == rows(sheet).end() ? nullptr : &*found;
}

} // namespace lk::content
