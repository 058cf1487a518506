#pragma once

namespace lk {

/// A row of the loaded sheets that a test may change, so that it does not depend on the game's
/// balance. The game itself only reads them.
template <class Row>
Row& edit(const Row& row) {
    return const_cast<Row&>(row);
}

} // namespace lk
