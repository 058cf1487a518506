/*
 * Turns the JSON document into typed rows and then indexes them. Both passes go through
 * forEachSheet, which supplies the list name, the list, its dictionary and the key column, so a
 * sheet is declared in one place. For each JSON row, readList appends an empty row and the `read`
 * overload for its type fills it through a RowReader, whose converters check each value's type.
 * The first fault throws, so a half-read document is never returned. The dictionaries stay empty
 * until MakeDic runs on the finished lists.
 */
#include "foundation/config/TXCsvData.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <utility>

namespace lk {
namespace {

using Json = nlohmann::json;

// Accepts whole numbers that fit an int; 2.0 and 3000000000 are both refused. Unsigned values are
// tested apart because is_number_integer holds for them too, and reading 18446744073709551615 as
// signed would give -1, which seems to fit.
bool convert(const Json& value, int& number) {
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<int>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
    if (fits)
        number = value.get<int>();
    return fits;
}

bool convert(const Json& value, std::string& text) {
    if (value.is_string())
        text = value.get<std::string>();
    return value.is_string();
}

// Appends a zero for each element and converts into it, stopping at the first that is no int. The
// vector must start empty, and after a failure it holds a partial result, which column discards by
// throwing.
bool convert(const Json& value, std::vector<int>& numbers) {
    return value.is_array() &&
           std::ranges::all_of(value, [&](const Json& element) { return convert(element, numbers.emplace_back()); });
}

/// One row of the document, and where it stands for the sake of error messages.
struct RowReader {
    // The row and the list name are borrowed, so a reader must not outlive the readList step that
    // made it.
    const Json& row;
    std::string_view list;
    std::size_t number;

    /// A column that is left out keeps its zero or empty value.
    template <class Value>
    void column(const char* name, Value& value) const {
        // Leaving a column out is allowed, but an explicit null is not: no converter takes it, so
        // it is refused as the wrong type.
        const auto found = row.find(name);
        if (found != row.end() && !convert(*found, value))
            refuse(name, "has the wrong type");
    }

    // For the column that the dictionary is built on. Without this check, rows lacking it would
    // all share the key 0 or the empty text. A row that is not a JSON object fails here as well,
    // since it contains no columns.
    template <class Value>
    void key(const char* name, Value& value) const {
        if (!row.contains(name))
            refuse(name, "is missing");
        column(name, value);
    }

    // A bad price in the second dish gives "caiyaoList, row 2: price has the wrong type".
    [[noreturn]] void refuse(const char* name, const char* fault) const {
        throw std::runtime_error(fmt::format("{}, row {}: {} {}", list, number, name, fault));
    }
};

// In this and the other overloads a column name has to match the document exactly. A misspelt one
// raises no error unless it is the key; the field just keeps its default.
void read(const RowReader& in, TXCsvCaiyao& row) {
    in.key("id", row.id);
    in.column("name", row.name);
    in.column("desc", row.desc);
    in.column("price", row.price);
    in.column("level", row.level);
    in.column("shicai", row.shicai);
    in.column("cookingResId", row.cookingResId);
    in.column("foodResId", row.foodResId);
    in.column("spend", row.spend);
    in.column("developDuration", row.developDuration);
    in.column("developPrice", row.developPrice);
}

// The key is text here, and param5 must be an array even for a single number: [5], not 5.
void read(const RowReader& in, TXCsvCoef& row) {
    in.key("coefId", row.coefId);
    in.column("param1", row.param1);
    in.column("param2", row.param2);
    in.column("param3", row.param3);
    in.column("param4", row.param4);
    in.column("param5", row.param5);
}

void read(const RowReader& in, TXCsvEquipment& row) {
    in.key("id", row.id);
    in.column("xiangxinli", row.xiangxinli);
    in.column("minjie", row.minjie);
    in.column("jisuan", row.jisuan);
    in.column("chuyi", row.chuyi);
    in.column("meili", row.meili);
    in.column("desc", row.desc);
    in.column("special", row.special);
    in.column("grade", row.grade);
    in.column("price", row.price);
    in.column("price2", row.price2);
    in.column("reqHappy", row.reqHappy);
    in.column("discountMissionId", row.discountMissionId);
    in.column("discountMissionTimes", row.discountMissionTimes);
    in.column("combineFrom", row.combineFrom);
    in.column("tearTo", row.tearTo);
}

void read(const RowReader& in, TXCsvItem& row) {
    in.key("id", row.id);
    in.column("name", row.name);
    in.column("type", row.type);
}

// A line that is left out stays empty, which is the same as a line to skip.
void read(const RowReader& in, TXCsvJqlanguage& row) {
    in.key("id", row.id);
    in.column("lang1", row.lang1);
    in.column("lang2", row.lang2);
    in.column("lang3", row.lang3);
    in.column("lang4", row.lang4);
}

// The key is `level` rather than an id, in step with the key column that forEachSheet names for
// this sheet.
void read(const RowReader& in, TXCsvLevel& row) {
    in.key("level", row.level);
    in.column("reqHappy", row.reqHappy);
    in.column("upgradeDuration", row.upgradeDuration);
    in.column("offlineEarnMaxDays", row.offlineEarnMaxDays);
    in.column("naixinByDifficult", row.naixinByDifficult);
    in.column("areaX", row.areaX);
    in.column("areaY", row.areaY);
    in.column("resName", row.resName);
}

void read(const RowReader& in, TXCsvMinigame& row) {
    in.key("id", row.id);
    in.column("scenename", row.scenename);
    in.column("args", row.args);
}

void read(const RowReader& in, TXCsvMission& row) {
    in.key("id", row.id);
    in.column("chat", row.chat);
    in.column("chatAccept", row.chatAccept);
    in.column("chatReject", row.chatReject);
    in.column("chatSucc", row.chatSucc);
    in.column("chatFail", row.chatFail);
    in.column("maxTimes", row.maxTimes);
    in.column("group", row.group);
    in.column("randomWeights", row.randomWeights);
    in.column("reqLevel", row.reqLevel);
    in.column("reqPreMissionId", row.reqPreMissionId);
    in.column("reqPreMissionTimes", row.reqPreMissionTimes);
    in.column("gameId", row.gameId);
    in.column("gameParam", row.gameParam);
    in.column("rewardItem", row.rewardItem);
    in.column("npcName", row.npcName);
    in.column("npcHead", row.npcHead);
    in.column("npcBody", row.npcBody);
}

void read(const RowReader& in, TXCsvRencai& row) {
    in.key("id", row.id);
    in.column("name", row.name);
    in.column("intro", row.intro);
    in.column("type", row.type);
    in.column("head", row.head);
    in.column("body", row.body);
    in.column("minjie", row.minjie);
    in.column("jisuan", row.jisuan);
    in.column("chuyi", row.chuyi);
    in.column("meili", row.meili);
    in.column("reqMissionId", row.reqMissionId);
    in.column("reqMissionTimes", row.reqMissionTimes);
}

void read(const RowReader& in, TXCsvShicai& row) {
    in.key("id", row.id);
    in.column("price", row.price);
    in.column("price2", row.price2);
    in.column("discountMissionId", row.discountMissionId);
    in.column("discountMissionTimes", row.discountMissionTimes);
    in.column("qualityMissionId", row.qualityMissionId);
}

void read(const RowReader& in, TXCsvStaticitem& row) {
    in.key("id", row.id);
    in.column("name", row.name);
    in.column("resId", row.resId);
    in.column("type", row.type);
    in.column("price", row.price);
    in.column("price2", row.price2);
    in.column("reqHappy", row.reqHappy);
    in.column("discountMissionId", row.discountMissionId);
    in.column("discountMissionTimes", row.discountMissionTimes);
}

// The dictionary's key is a view of this id, so the text must not change once MakeDic has run.
void read(const RowReader& in, TXCsvUilanguage& row) {
    in.key("id", row.id);
    in.column("lang", row.lang);
}

// A missing list is an error, while an empty one is accepted and gives a sheet without rows.
template <class Row>
void readList(const Json& document, const std::string& name, std::vector<Row>& list) {
    const auto rows = document.find(name);
    if (rows == document.end() || !rows->is_array())
        throw std::runtime_error(fmt::format("it has no list {}", name));
    list.reserve(rows->size());
    for (const Json& row : *rows) {
        // The number is taken before the new row is appended, so the first row counts as 1.
        const RowReader reader{row, name, list.size() + 1};
        read(reader, list.emplace_back());
    }
}

} // namespace

TXCsvData TXCsvData::CreateFromJSON(std::string_view text) {
    // Malformed JSON throws the library's own parse error here, before any list is read.
    const Json document = Json::parse(text);
    TXCsvData data;
    forEachSheet(data,
                 [&document](const std::string& name, auto& list, auto&, auto) { readList(document, name, list); });
    return data;
}

// Works on lists that are already in place, since it stores the addresses of their rows. Moving
// the whole TXCsvData afterwards keeps these valid, because a moved vector hands over its storage;
// copying is ruled out by the declared move operations.
void TXCsvData::MakeDic() {
    forEachSheet(*this,
                 [](const std::string&, const auto& list, auto& dic, auto keyColumn) { dic.index(list, keyColumn); });
}

} // namespace lk
