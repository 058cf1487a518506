#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lk {

/// Collects the fields of one row. A row type names its table and lists its columns once, key first:
///
///     static constexpr const char* kTable = "CdVO";
///     void columns(Columns& c) { c("id", id)("realTimestampEnd", realTimestampEnd); }
class Columns {
public:
    Columns& operator()(const char* name, std::string& text) {
        _fields.push_back({name, &text, nullptr, nullptr});
        return *this;
    }

    /// An integer, a bool or an enum.
    template <class Number>
    Columns& operator()(const char* name, Number& number) {
        const auto get = [](const void* field) {
            return static_cast<std::int64_t>(*static_cast<const Number*>(field));
        };
        const auto set = [](void* field, std::int64_t value) {
            *static_cast<Number*>(field) = static_cast<Number>(value);
        };
        _fields.push_back({name, &number, get, set});
        return *this;
    }

private:
    friend class Database;

    struct Field {
        const char* name;
        void* address;
        std::int64_t (*get)(const void*); ///< null for a text
        void (*set)(void*, std::int64_t);
    };

    const char* _table = nullptr;
    std::vector<Field> _fields;
};

/// Maps rows to the tables of one SQLite file. All the writes of a frame are one transaction, which
/// the engine has committed before the frame is drawn; what is uncommitted at the end is dropped.
/// Every failure is a FatalError that names the file. Until the first write the file is not changed.
class Database : public Object {
public:
    /// Opens a file that exists and is sound.
    explicit Database(std::string path);
    ~Database() override;

    /// In table order.
    template <class Row>
    std::vector<Row> all() {
        std::vector<Row> rows;
        Row row{};
        select(columnsOf(row), [&] { rows.push_back(row); });
        return rows;
    }

    template <class Row>
    std::optional<Row> first() {
        const std::vector<Row> rows = all<Row>();
        return rows.empty() ? std::nullopt : std::optional<Row>(rows.front());
    }

    template <class Row>
    void insert(const Row& row) {
        write(Verb::Insert, columnsOf(row));
    }

    /// Lets the database choose the key, whatever the row holds.
    template <class Row>
    std::int64_t insertAndGetRowId(const Row& row) {
        write(Verb::InsertWithNewKey, columnsOf(row));
        return lastRowId();
    }

    template <class Row>
    void update(const Row& row) {
        write(Verb::Update, columnsOf(row));
    }

    template <class Row>
    void remove(const Row& row) {
        write(Verb::Remove, columnsOf(row));
    }

    /// One statement that changes rows, with a value for each `?`.
    template <class... Numbers>
    void execute(const char* sql, Numbers... values) {
        executeWith(sql, {static_cast<std::int64_t>(values)...});
    }

    void commit();
    /// Stops the game over a save that cannot be played, leaving the file as it was last committed.
    [[noreturn]] void refuse(const std::string& reason) const;

    /// The whole database as the bytes of one file, the newest writes included. None when no copy
    /// can be made, as when memory is short; the save itself is left as it is.
    std::optional<std::string> snapshot();
    const std::string& path() const { return _path; }

private:
    enum class Verb { Select, Insert, InsertWithNewKey, Update, Remove };
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    template <class Row>
    const Columns& columnsOf(const Row& row) {
        _columns._table = Row::kTable;
        _columns._fields.clear();
        const_cast<Row&>(row).columns(_columns); // one list serves reading and writing
        return _columns;
    }

    static std::string sqlFor(Verb verb, const Columns& columns);
    sqlite3_stmt* statementFor(Verb verb, const Columns& columns);
    Statement prepare(const std::string& sql);
    void select(const Columns& columns, const std::function<void()>& onRow);
    void read(sqlite3_stmt* statement, int column, const Columns::Field& field) const;
    void write(Verb verb, const Columns& columns);
    void executeWith(const char* sql, std::initializer_list<std::int64_t> values);
    void beginWriting();
    void run(sqlite3_stmt* statement);
    std::int64_t lastRowId() const;

    std::string _path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::map<std::pair<const char*, Verb>, Statement> _statements;
    Columns _columns;
    bool _hasWritten = false;
    bool _isInTransaction = false;
};

} // namespace lk
