#pragma once

#include "engine/services/Database.h"

namespace lk {

struct DbShortcut {
    /// Inserts a row under a new key and returns that key's low 32 bits.
    template <class Row>
    static int insertAndGetRowId(Database& db, const Row& row) {
        return static_cast<int>(db.insertAndGetRowId(row));
    }
};

} // namespace lk
