#pragma once

#include "foundation/GameFacade.h"
#include "foundation/save/DbShortcut.h"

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

} // namespace lk
