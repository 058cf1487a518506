#pragma once

namespace lk {

/// Which way something faces on screen: top left (+y), top right (+x), bottom right (−y) or bottom
/// left (−x). The numbers are saved.
enum class TXDirection { undefined = 0, TL = 1, TR = 2, BR = 3, BL = 4 };

} // namespace lk
