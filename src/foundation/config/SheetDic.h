#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace lk {

/// An id was asked for that its sheet lacks.
class MissingRowError : public std::out_of_range {
public:
    MissingRowError(std::string_view sheet, int id) : MissingRowError(sheet, std::to_string(id)) {}
    MissingRowError(std::string_view sheet, std::string_view id)
        : std::out_of_range("the sheet " + std::string(sheet) + " has no row " + std::string(id)) {}
};

/// A sheet's rows by their key, an int or a std::string_view. It points into the sheet's list.
template <class Key, class Row>
class SheetDic {
public:
    explicit SheetDic(const char* sheet) : _sheet(sheet) {}

    /// Of two rows with the same key the later one counts.
    template <class Column>
    void index(const std::vector<Row>& list, Column Row::*key) {
        _rows.clear();
        for (const Row& row : list)
            _rows[row.*key] = &row;
    }

    /// Null when there is none.
    const Row* find(Key key) const {
        const auto found = _rows.find(key);
        return found == _rows.end() ? nullptr : found->second;
    }
    bool contains(Key key) const { return find(key) != nullptr; }

    /// Throws a MissingRowError when there is none.
    const Row& at(Key key) const {
        if (const Row* row = find(key))
            return *row;
        throw MissingRowError(_sheet, key);
    }
    const Row& operator[](Key key) const { return at(key); }

    [[nodiscard]] std::string_view sheet() const { return _sheet; }

private:
    const char* _sheet;
    std::unordered_map<Key, const Row*> _rows;
};

} // namespace lk
