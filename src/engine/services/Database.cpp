/*
 * Reads and writes the rows of one SQLite file through the column lists that row types give.
 * Reading fills one row again and again and calls back after each; writing opens a transaction
 * when none is open and leaves it for commit, which listens to the engine's onCommit. Statements
 * for rows are built once and kept in `_statements`. `_columns` is a single list refilled for each
 * operation, so operations must not be nested.
 */
#include "engine/services/Database.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace lk {
namespace {

// How long a statement waits for another connection's lock before it fails: two seconds.
constexpr int kBusyMilliseconds = 2000;

std::string textAt(sqlite3_stmt* statement, int column) {
    // A NULL column gives a null pointer, which reads as an empty text.
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

const char* typeName(int sqliteType) {
    switch (sqliteType) {
    case SQLITE_INTEGER: return "an integer";
    case SQLITE_FLOAT: return "a fraction";
    case SQLITE_TEXT: return "a text";
    case SQLITE_BLOB: return "bytes";
    default: return "nothing";
    }
}

} // namespace

Database::Database(std::string path) : _path(std::move(path)), _connection(nullptr, &sqlite3_close) {
    sqlite3* connection = nullptr;
    // Without the CREATE flag a missing file is an error rather than a new, empty database.
    // NOMUTEX means that two threads must not use the connection at the same time.
    const int result =
        sqlite3_open_v2(_path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite may hand out a connection even when opening fails, so it is owned before the result
    // is looked at.
    _connection.reset(connection);
    if (result != SQLITE_OK)
        refuse(sqlite3_errstr(result));
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    // Otherwise a quoted column that a table lacks would read as a text.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);

    // Stops at the first problem; a sound file gives the single row "ok".
    const Statement check = prepare("PRAGMA quick_check(1)");
    if (sqlite3_step(check.get()) != SQLITE_ROW)
        refuse(sqlite3_errmsg(connection));
    if (textAt(check.get(), 0) != "ok")
        refuse("the file is damaged");

    engine().onCommit.addListener(this, &Database::commit);
}

// `_statements` is declared after `_connection` and so is destroyed first: sqlite3_close refuses
// to close while statements remain. Closing rolls back a transaction that is still open.
Database::~Database() = default;

void Database::commit() {
    // Does nothing in a frame without writes.
    if (std::exchange(_isInTransaction, false))
        run(prepare("COMMIT").get());
}

void Database::refuse(const std::string& reason) const {
    throw FatalError(fmt::format("The save {} cannot be used: {}. It has been left as it is.", _path, reason));
}

std::optional<std::string> Database::snapshot() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(_connection.get(), "main", &size, 0),
                                                                &sqlite3_free);
    if (!bytes)
        return std::nullopt;
    // The size is passed because a database's bytes include zeros.
    return std::string(reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size));
}

// Parameter n always stands for the n-th column, so that one loop binds every kind of statement.
std::string Database::sqlFor(Verb verb, const Columns& columns) {
    // The key is column 0, so these verbs start at ?2. For columns id, a and b, Update gives SET
    // ("a", "b") = (?2, ?3) WHERE id = ?1. Both need a column besides the key.
    const bool skipsKey = verb == Verb::InsertWithNewKey || verb == Verb::Update;
    std::vector<std::string> nameList;
    std::vector<std::string> valueList;
    for (std::size_t i = skipsKey ? 1 : 0; i < columns._fields.size(); ++i) {
        nameList.push_back(fmt::format("\"{}\"", columns._fields[i].name));
        valueList.push_back(fmt::format("?{}", i + 1));
    }
    const std::string names = fmt::to_string(fmt::join(nameList, ", "));
    const std::string values = fmt::to_string(fmt::join(valueList, ", "));
    const char* table = columns._table;
    const char* key = columns._fields.front().name;

    switch (verb) {
    case Verb::Select: return fmt::format("SELECT {} FROM {}", names, table);
    case Verb::Update: return fmt::format("UPDATE {} SET ({}) = ({}) WHERE {} = ?1", table, names, values, key);
    case Verb::Remove: return fmt::format("DELETE FROM {} WHERE {} = ?1", table, key);
    default: return fmt::format("INSERT INTO {} ({}) VALUES ({})", table, names, values);
    }
}

sqlite3_stmt* Database::statementFor(Verb verb, const Columns& columns) {
    // Tables are told apart by pointer, not by text. The name must outlast the database, and two
    // row types must not share one, or the second would get a statement with the first one's
    // columns.
    const std::pair key{columns._table, verb};
    auto found = _statements.find(key);
    if (found == _statements.end())
        found = _statements.emplace(key, prepare(sqlFor(verb, columns))).first;
    return found->second.get();
}

Database::Statement Database::prepare(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        refuse(sqlite3_errmsg(_connection.get()));
    return {statement, &sqlite3_finalize};
}

void Database::select(const Columns& columns, const std::function<void()>& onRow) {
    sqlite3_stmt* statement = statementFor(Verb::Select, columns);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; const Columns::Field& field : columns._fields)
            read(statement, column++, field);
        onRow();
    }
    // The loop ends on an error as well as on the last row. Resetting repeats the step's error, so
    // one check covers both, and it readies the statement for its next use.
    if (sqlite3_reset(statement) != SQLITE_OK)
        refuse(sqlite3_errmsg(_connection.get()));
}

void Database::read(sqlite3_stmt* statement, int column, const Columns::Field& field) const {
    // SQLite would turn a value of another type into this one without a word, text into 0 for instance.
    const int type = sqlite3_column_type(statement, column);
    // A field without a getter is a text. NULL is let through for either kind, and reads as 0 or
    // as an empty text.
    const int expected = field.get ? SQLITE_INTEGER : SQLITE_TEXT;
    if (type != expected && type != SQLITE_NULL)
        refuse(fmt::format("{}.{} holds {} where {} belongs", _columns._table, field.name, typeName(type),
                           typeName(expected)));
    if (!field.get) {
        *static_cast<std::string*>(field.address) = textAt(statement, column);
        return;
    }
    const std::int64_t value = sqlite3_column_int64(statement, column);
    field.set(field.address, value);
    // Reading the field back shows whether the value fitted: 300 put in an unsigned 8-bit field
    // comes back as 44 and is refused.
    if (field.get(field.address) != value)
        refuse(fmt::format("{} is out of range for {}.{}", value, _columns._table, field.name));
}

void Database::write(Verb verb, const Columns& columns) {
    beginWriting();
    sqlite3_stmt* statement = statementFor(verb, columns);
    // The count is the highest parameter number: 1 for Remove, which binds just the key.
    // InsertWithNewKey binds ?1 as well, though its SQL does not use it.
    for (int i = 0; i < sqlite3_bind_parameter_count(statement); ++i) {
        const Columns::Field& field = columns._fields[i];
        if (field.get)
            sqlite3_bind_int64(statement, i + 1, field.get(field.address));
        else
            sqlite3_bind_text(statement, i + 1, static_cast<std::string*>(field.address)->c_str(), -1, nullptr);
    }
    run(statement);
    // The texts were bound without a copy, so the kept statement must not go on pointing into a
    // row that may soon be gone.
    sqlite3_clear_bindings(statement);
}

void Database::executeWith(const char* sql, std::initializer_list<std::int64_t> values) {
    beginWriting();
    // Prepared anew for each call and not kept. A `?` left without a value stays NULL.
    const Statement statement = prepare(sql);
    for (int parameter = 1; const std::int64_t value : values)
        sqlite3_bind_int64(statement.get(), parameter++, value);
    run(statement.get());
}

void Database::beginWriting() {
    // These come before BEGIN because SQLite does not change the journal mode inside a
    // transaction.
    if (!std::exchange(_hasWritten, true)) {
        // With a write-ahead log a commit is cheap, survives a kill, and lets other programs read.
        run(prepare("PRAGMA journal_mode = WAL").get());
        run(prepare("PRAGMA synchronous = NORMAL").get());
    }
    // IMMEDIATE takes the write lock now, so a clash with another writer shows before any row is
    // changed.
    if (!std::exchange(_isInTransaction, true))
        run(prepare("BEGIN IMMEDIATE").get());
}

void Database::run(sqlite3_stmt* statement) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
    }
    if (sqlite3_reset(statement) != SQLITE_OK)
        throw FatalError(fmt::format("The game could not be saved to {}: {}. It stops here; the last save is intact.",
                                     _path, sqlite3_errmsg(_connection.get())));
}

std::int64_t Database::lastRowId() const {
    // Holds the new key only until the next insert on this connection.
    return sqlite3_last_insert_rowid(_connection.get());
}

} // namespace lk
