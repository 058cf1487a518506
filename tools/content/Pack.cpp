/*
 * Turns loaded sheets into a JSON document, and packs text and SQL into byte strings. makeDocument
 * walks the schemas and hands each sheet to one of two row writers, as dialogue needs its rows
 * folded. compress and makeDatabase stand apart from it and from each other; both work wholly in
 * memory and throw std::runtime_error on failure.
 */
#include "Pack.h"

#include <lzma.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace lk::content {
namespace {

using nlohmann::json;

constexpr std::size_t kLengthOffset = 5;
constexpr std::size_t kLengthSize = 8;
/// A decoder allocates the whole dictionary, and a document is far smaller than the default one.
constexpr std::uint32_t kDictionarySize = 1U << 18;

// Translated columns lose their language suffix: desc.en is written as desc. A cell that does not
// parse as its schema says throws std::invalid_argument.
json plainRows(const Schema& schema, const std::vector<Row>& rows, std::string_view language) {
    // Starting from an explicit array makes an empty sheet come out as [] and not null.
    json list = json::array();
    for (const Row& row : rows) {
        json& object = list.emplace_back();
        for (const auto& column : schema.numbers)
            object[column] = row.number(column);
        for (const auto& column : schema.lists)
            object[column] = row.numbers(column);
        for (const auto& column : schema.words)
            object[column] = row.text(column);
        for (const auto& column : schema.translated)
            object[column] = row.text(translatedColumn(column, language));
    }
    return list;
}

/// Folds each run of rows with one id into one row of lang1 to lang4.
json dialogueRows(const std::vector<Row>& rows, std::string_view language) {
    json list = json::array();
    for (auto next = rows.begin(); next != rows.end();) {
        const Row& first = *next;
        json& object = list.emplace_back();
        object["id"] = first.number("id");
        // Ids 7, 7, 8 give two objects, the first with lang3 and lang4 empty. The first pass takes
        // at least one row, so the outer loop moves on. A fifth row of one id would start a second
        // object with that id.
        for (std::size_t line = 1; line <= kMaxDialogueLines; ++line) {
            const bool spoken = next != rows.end() && next->key == first.key;
            object["lang" + std::to_string(line)] = spoken ? next++->text(translatedColumn("lang", language)) : "";
        }
    }
    return list;
}

} // namespace

std::string makeDocument(const Sheets& sheets, std::string_view language) {
    json document;
    for (const auto& schema : schemas()) {
        const auto& rows = sheets.rows(schema.name);
        document[schema.name + "List"] =
            schema.name == "jqlanguage" ? dialogueRows(rows, language) : plainRows(schema, rows, language);
    }
    return document.dump();
}

std::string compress(std::string_view text) {
    lzma_options_lzma options;
    lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    options.dict_size = kDictionarySize;
    // With the length in the header the stream must not end in a marker: the extended filter leaves it out.
    options.ext_flags = 0;
    const std::array<lzma_filter, 2> filters{{{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};

    // The encoder appends from `size`, here 13, and moves it to the end of the stream; the header
    // bytes before it are filled separately.
    std::size_t size = kLengthOffset + kLengthSize;
    std::vector<std::uint8_t> image(size + 2 * lzma_stream_buffer_bound(text.size()));
    if (lzma_properties_encode(filters.data(), image.data()) != LZMA_OK ||
        lzma_raw_buffer_encode(filters.data(), nullptr, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                               image.data(), &size, image.size()) != LZMA_OK)
        throw std::runtime_error("the document cannot be compressed");
    // The length is stored lowest byte first: 300 becomes 44, 1 and six zeros. Widening to 64 bits
    // keeps shifts of up to 56 defined where size_t is narrower.
    for (std::size_t i = 0; i < kLengthSize; ++i)
        image[kLengthOffset + i] = static_cast<std::uint8_t>(std::uint64_t{text.size()} >> (8 * i));
    return {reinterpret_cast<const char*>(image.data()), size};
}

std::string makeDatabase(const std::string& sql) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(":memory:", &opened);
    // SQLite can hand back a handle even when opening fails, so it is owned before the status is
    // looked at. It also stays open long enough for sqlite3_errmsg.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    if (status != SQLITE_OK || sqlite3_exec(opened, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("the template save cannot be built: ") + sqlite3_errmsg(opened));

    sqlite3_int64 size = 0;
    // With no flags set, SQLite returns a copy in memory of its own, which must go back through
    // sqlite3_free.
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(sqlite3_serialize(opened, "main", &size, 0),
                                                                        sqlite3_free);
    if (!bytes)
        throw std::runtime_error("the template save is empty");
    return {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

} // namespace lk::content
