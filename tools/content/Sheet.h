#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lk::content {

inline constexpr std::array<std::string_view, 3> kLanguages{"zh", "en", "ja"};
/// A dialogue is a run of rows with one id, and the game reads this many of them.
inline constexpr std::size_t kMaxDialogueLines = 4;

/// What is wrong with the content, one line for each fault, each starting with its file.
using Problems = std::vector<std::string>;

/// The columns of one sheet, by what they hold. A translated column NAME stands in the source as
/// NAME.zh, NAME.en and NAME.ja.
struct Schema {
    std::string name;
    std::string key;
    std::vector<std::string> numbers;
    std::vector<std::string> lists;
    std::vector<std::string> words;
    std::vector<std::string> translated;
};

/// The twelve sheets of the game.
const std::vector<Schema>& schemas();

/// The source column that holds `column` in `language`.
std::string translatedColumn(std::string_view column, std::string_view language);

/// One line of a sheet, with where it came from. Reading a cell as numbers throws
/// std::invalid_argument when it holds anything else.
struct Row {
    std::string file;
    int line = 0;
    std::string key;
    std::map<std::string, std::string> cells;

    [[nodiscard]] const std::string& text(const std::string& column) const { return cells.at(column); }
    [[nodiscard]] int number(const std::string& column) const;
    [[nodiscard]] std::vector<int> numbers(const std::string& column) const;
    /// A line for `Problems` that names the file, this row and the column.
    [[nodiscard]] std::string fault(std::string_view column, std::string_view what) const;
};

/// Reads a table of cells parted by '|' whose first line names the columns. Blank lines and lines that
/// start with '#' are skipped; lines that do not fit the schema are reported and left out.
std::vector<Row> parseSheet(const Schema& schema, const std::string& source, Problems& problems);

/// All the sheets, by name.
struct Sheets {
    std::map<std::string, std::vector<Row>> byName;

    static Sheets load(const std::string& directory, Problems& problems);

    [[nodiscard]] const std::vector<Row>& rows(const std::string& sheet) const { return byName.at(sheet); }
    /// Null when the sheet has no such row.
    [[nodiscard]] const Row* find(const std::string& sheet, std::string_view key) const;
    [[nodiscard]] const Row* find(const std::string& sheet, int id) const { return find(sheet, std::to_string(id)); }
};

} // namespace lk::content
