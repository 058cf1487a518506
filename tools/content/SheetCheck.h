#pragma once

#include "Sheet.h"

namespace lk::content {

/// Everything that the game takes for granted about its sheets: well-formed cells, rows that exist
/// where others name them, sane timings and a tutorial that can be finished. The stages build on each
/// other, so only the faults of the first stage that has any are returned.
Problems checkSheets(const Sheets& sheets);

/// The last stage of `checkSheets`; it relies on the others having passed.
void checkBalance(const Sheets& sheets, Problems& problems);

} // namespace lk::content
