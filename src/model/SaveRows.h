#pragma once

#include "foundation/GameFacade.h"
#include "foundation/save/DbShortcut.h"

#include <map>

namespace lk {

/// The running game's save, as the models use it.
inline Database& saveDb() {
    return *GameFacade::mDbManager;
}

/// All the rows of a table, ready to be shared with views.
template <class Row>
std::vector<std::shared_ptr<Row>> loadSharedRows() {
    std::vector<std::shared_ptr<Row>> rows;
    for (Row& row : saveDb().all<Row>())
        rows.push_back(std::make_shared<Row>(std::move(row)));
    return rows;
}

/// Stores a row and gives it the id that the database chose.
template <class Row>
void insertWithNewId(Row& row) {
    row.id = DbShortcut::insertAndGetRowId(saveDb(), row);
}

/// Keeps `value` under the row's id in a model's map and writes the row through:
/// inserted the first time the id is seen, updated after that.
template <class Row, class Value>
void storeRowById(std::map<int, Value>& byId, const Row& row, const Value& value) {
    if (byId.insert_or_assign(row.id, value).second)
        saveDb().insert(row);
    else
        saveDb().update(row);
}

/// The same for a map that keeps the rows themselves.
template <class Row>
void storeRowById(std::map<int, Row>& byId, const Row& row) {
    storeRowById(byId, row, row);
}

} // namespace lk
