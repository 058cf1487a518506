#pragma once

namespace lk {

/// Reads every table of the save, writing nothing, and stops the game if the save cannot be played: a
/// table is missing, a row names something that the sheets lack, or a value is out of its range.
void refuseUnplayableSave();

} // namespace lk
